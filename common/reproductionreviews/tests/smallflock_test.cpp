// The reproduction reviews over the small flock: the fertility review per
// breed and regional service counted from the lambing register (one row per
// lamb) into the flock's own work table, and the services added by rule
// landing in the flock's services, all through the flock's review tables.

#include "common/reproductionreviews/addedinseminations.h"
#include "common/reproductionreviews/reviewstatements.h"

#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"
#include "smallherd_dict/tables/REP_GODOBR.h"
#include "smallherd_dict/tables/REP_PRIPUST.h"
#include "smallherd_dict/tables/REP_PSPLOD.h"
#include "smallherd_dict/tables/Sluzbe.h"
#include "smallherd_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"

namespace {

namespace rv = common::reviews;
using namespace smallherd;

rv::ReviewTables flockTables()
{
    rv::ReviewTables t;
    t.animals = {.table = QStringLiteral("Ovce"), .identifier = QStringLiteral("ACS"), .dam = QStringLiteral("M_ID"),
                 .birth = QStringLiteral("DATUM"), .sire = QStringLiteral("O_ID"), .owner = QStringLiteral("SH_VLASNIKA"),
                 .breed = QStringLiteral("RASA"), .status = QStringLiteral("STATUS"), .cullingDay = QStringLiteral("DATUMIZL"),
                 .herdBook = QStringLiteral("HB"), .herdBookPart = QStringLiteral("DEO"), .culled = QStringLiteral("I")};
    t.births = {.table = QStringLiteral("PJAG"), .dam = QStringLiteral("IDM"), .day = QStringLiteral("DATUM"),
                .sex = QStringLiteral("POL"), .breed = QStringLiteral("RASA"), .bull = QStringLiteral("IDO"),
                .rowId = QStringLiteral("RECNO"), .male = QStringLiteral("M")};
    t.services = {.table = QStringLiteral("REP_PRIPUST"), .animal = QStringLiteral("IDM"), .bull = QStringLiteral("IDO"),
                  .day = QStringLiteral("DATUM_P"), .checkDay = QStringLiteral("DATUM_K"), .finding = QStringLiteral("NALAZ"),
                  .person = QStringLiteral("LICE")};
    t.owners = {.table = QStringLiteral("VLASNICI"), .code = QStringLiteral("SH_VLASNIKA"), .name = QStringLiteral("NAZIV"),
                .place = QStringLiteral("SH_MESTA"), .holding = QStringLiteral("HID")};
    t.places = {.table = QStringLiteral("MESTA"), .code = QStringLiteral("SH_MESTA"), .name = QStringLiteral("NAZIV"),
                .office = QStringLiteral("SH_SLUZBE")};
    t.offices = {.table = QStringLiteral("Sluzbe"), .code = QStringLiteral("SH_SLUZBE"), .name = QStringLiteral("NAZIV"),
                 .seat = QStringLiteral("MESTO")};
    t.openings = {.table = QStringLiteral("REP_PSPLOD"), .year = QStringLiteral("GODINA"),
                  .office = QStringLiteral("SH_SLUZBE"), .breed = QStringLiteral("RASA"), .count = QStringLiteral("UKUPNO")};
    // The flock's work table REP_GODOBR keeps the review's figures under the cattle names.
    t.fertility = {.breed = QStringLiteral("RASA"), .office = QStringLiteral("SH_SLUZBE"),
                   .openingCows = QStringLiteral("KRAVAPRE"), .firstCalvers = QStringLiteral("KRAVEULAZ"),
                   .cowsLeft = QStringLiteral("KRAVAPOSLE"), .cows = QStringLiteral("BROJKRAVA"),
                   .males = QStringLiteral("TELADIM"), .females = QStringLiteral("TELADIZ"),
                   .calvesPercent = QStringLiteral("TELADIPROC"), .abortions = QStringLiteral("POBACILO"),
                   .abortionsPercent = QStringLiteral("POBACILOPROC"), .stillborn = QStringLiteral("MRTVO"),
                   .stillbornPercent = QStringLiteral("MRTVOPROC"), .twins = QStringLiteral("OTELILO2"),
                   .triplets = QStringLiteral("OTELILO3"), .secondCalvings = QStringLiteral("DVATELENJA"),
                   .calved = QStringLiteral("OTELJENO"), .calvedPercent = QStringLiteral("OTELJENOPROC"),
                   .notCalved = QStringLiteral("NIJEOTELJENO"), .notCalvedPercent = QStringLiteral("NIJEOTELJENOPROC")};
    return t;
}

// The days of the cows' rule, with the flock's own findings.
rv::InseminationRule flockRule()
{
    return {.none = 84, .firstFrom = 84, .firstTo = 120, .second = 135, .single = QStringLiteral("P"),
            .first = QStringLiteral("-"), .last = QStringLiteral("P")};
}

qint32 dayOf(int y, int m, int d) { return core::dayNumber(y, m, d); }

class ReviewsOverTheFlock : public datatest::DatabaseTest
{
protected:
    ReviewsOverTheFlock() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!session)
            return;
        for (const auto &[office, place, owner] : {std::tuple{3, "19000", "V1"}, std::tuple{4, "18000", "V2"}}) {
            datatest::insertRow<Sluzbe>(*session, [&](Sluzbe &s) { s.SH_SLUZBE = office; });
            datatest::insertRow<MESTA>(*session, [&](MESTA &m) {
                m.SH_MESTA = QString::fromLatin1(place);
                m.SH_SLUZBE = office;
            });
            datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(owner);
                v.SH_MESTA = QString::fromLatin1(place);
            });
        }
    }

    void ewe(const char *id, const char *owner = "V1", const char *breed = "PRAMENKA", qint32 culled = 0)
    {
        datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = QString::fromLatin1(id);
            o.SH_VLASNIKA = QString::fromLatin1(owner);
            o.RASA = QString::fromLatin1(breed);
            o.POL = QStringLiteral("Ž");
            o.STATUS = culled ? QStringLiteral("I") : QString();
            o.DATUMIZL = culled;
        });
    }
    // The lambs of one lambing, each of the sex its letter gives.
    void lambing(const char *ewe, qint32 day, const char *sexes, const char *breed = "PRAMENKA", const char *ram = "")
    {
        for (const char *sex = sexes; *sex; ++sex) {
            datatest::insertRow<PJAG>(*session, [&](PJAG &p) {
                p.RECNO = QStringLiteral("%1-%2-%3").arg(QLatin1String(ewe)).arg(day).arg(sex - sexes);
                p.IDM = QString::fromLatin1(ewe);
                p.DATUM = day;
                p.POL = *sex == 'M' ? QStringLiteral("M") : QStringLiteral("Ž");
                p.RASA = QString::fromLatin1(breed);
                p.IDO = QString::fromLatin1(ram);
            });
        }
    }
};

// Per breed and service: the opening number, the lambs by sex, the twin and
// triplet lambings and the ewes that lambed twice (each lamb a row of its
// own); a ewe culled in the year counts, a lambing before it does not.
TEST_P(ReviewsOverTheFlock, FertilityPerBreedAndService)
{
    const qint32 from = dayOf(2024, 10, 1);
    const qint32 to = dayOf(2025, 9, 30);
    ewe("E1");
    lambing("E1", dayOf(2025, 1, 10), "MZ");
    ewe("E2");
    lambing("E2", dayOf(2025, 1, 20), "Z");
    ewe("E3");
    lambing("E3", dayOf(2025, 2, 1), "MMZ");
    ewe("E4");
    lambing("E4", dayOf(2024, 11, 1), "Z");
    lambing("E4", dayOf(2025, 6, 1), "M");
    ewe("E5", "V1", "PRAMENKA", dayOf(2025, 5, 1));
    lambing("E5", dayOf(2025, 2, 15), "M");
    ewe("E6");
    lambing("E6", dayOf(2024, 9, 1), "MM");
    ewe("E7", "V2", "VIRTEMBERG");
    lambing("E7", dayOf(2025, 3, 1), "Z", "VIRTEMBERG");
    datatest::insertRow<REP_PSPLOD>(*session, [](REP_PSPLOD &o) {
        o.GODINA = 2025;
        o.SH_SLUZBE = 3;
        o.RASA = QStringLiteral("PRAMENKA");
        o.UKUPNO = 20;
    });
    ASSERT_TRUE(session->access<REP_GODOBR>().open());

    const QStringList failures =
        rv::runEach(*session, rv::fertilityReview(QStringLiteral("REP_GODOBR"), {from, to, 2025}, flockTables()));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(rv::fertilityPercentages(*session, QStringLiteral("REP_GODOBR"), flockTables().fertility));
    EXPECT_EQ(rows(QStringLiteral("SELECT RASA, SH_SLUZBE, KRAVAPRE, KRAVEULAZ, BROJKRAVA, TELADIM, TELADIZ, POBACILO,"
                                  " MRTVO, OTELILO2, OTELILO3, DVATELENJA, OTELJENO, NIJEOTELJENO FROM {REP_GODOBR}"
                                  " ORDER BY RASA")),
              (QStringList{QStringLiteral("PRAMENKA|3|20|0|20|5|4|0|0|1|1|1|5|15"),
                           QStringLiteral("VIRTEMBERG|4|0|0|0|0|1|0|0|0|0|0|1|0")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT TELADIPROC, OTELJENOPROC FROM {REP_GODOBR} WHERE RASA = 'PRAMENKA'")),
              QStringList{QStringLiteral("45|25")});
}

// A ewe that lambed and was not served since gets one or two services of the
// lambing's ram in the flock's services; one served since, or without a ram
// on her lambing, gets none. Without the animals' own place the services are
// added for all offices only.
TEST_P(ReviewsOverTheFlock, ServicesAddedByRule)
{
    const qint32 until = dayOf(2025, 6, 30);
    ewe("E1");
    lambing("E1", until - 100, "M", "PRAMENKA", "R1");
    ewe("E2");
    lambing("E2", until - 150, "MZ", "PRAMENKA", "R2");
    ewe("E3");
    lambing("E3", until - 150, "Z", "PRAMENKA", "R1");
    datatest::insertRow<REP_PRIPUST>(*session, [&](REP_PRIPUST &s) {
        s.IDM = QStringLiteral("E3");
        s.IDO = QStringLiteral("R1");
        s.DATUM_P = until - 10;
    });
    ewe("E4");
    lambing("E4", until - 150, "Z");

    core::FixedClock clock(QDateTime(QDate(2025, 7, 1), QTime(8, 0)), 7);
    const rv::AddedInseminations out = rv::addInseminations(*session, flockTables(), flockRule(), until, rv::kAllOffices, clock);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.written, 3);
    EXPECT_EQ(out.cows, 2);
    const QStringList added = rows(QStringLiteral("SELECT IDM, IDO, NALAZ, DATUM_P FROM {REP_PRIPUST} WHERE IDM <> 'E3'"
                                                  " ORDER BY IDM, DATUM_P"));
    ASSERT_EQ(added.size(), 3);
    const struct { const char *ewe, *ram, *finding; int lambed, from, to; } expected[] = {
        {"E1", "R1", "P", 100, 84, 100}, {"E2", "R2", "-", 150, 84, 120}, {"E2", "R2", "P", 150, 135, 150}};
    for (int i = 0; i < 3; ++i) {
        const QStringList f = added.at(i).split(QLatin1Char('|'));
        const auto &e = expected[i];
        EXPECT_EQ(f.mid(0, 3), (QStringList{QString::fromLatin1(e.ewe), QString::fromLatin1(e.ram), QString::fromLatin1(e.finding)}));
        const int after = f.at(3).toInt() - (until - e.lambed);
        EXPECT_GE(after, e.from) << e.ewe;
        EXPECT_LE(after, e.to) << e.ewe;
    }
    EXPECT_EQ(rv::addInseminations(*session, flockTables(), flockRule(), until, rv::kAllOffices, clock).written, 0);
    EXPECT_FALSE(rv::addInseminations(*session, flockTables(), flockRule(), until, 3, clock).result);
}

INSTANTIATE_TEST_SUITE_P(Engines, ReviewsOverTheFlock, HB_ENGINES);

} // namespace
