// The reproduction reviews and the quarterly insemination list over Krave's
// tables on each engine, against rows computed by hand: the fertility review
// (twins, October and August calvings of one cow, cows culled before and on
// the first day), the reproductive status (HF with RHF, a first-calver, no
// insemination, a "P..." finding), the quarterly list with its send, and the
// inseminations added by rule from a seeded source.

#include "kravetestsupport.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/EIOSEMEN.h"
#include "krave_dict/tables/EIOSEMEN_L.h"
#include "krave_dict/tables/GODOBR.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/PSPLOD.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/SPERIOD.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "krave/registers/reviewprints.h"
#include "krave/registers/reviewtables.h"
#include "families/cattle/reproductionreviews/addedinseminations.h"
#include "common/reproductionreviews/reviewstatements.h"
#include "families/cattle/reproductionreviews/reviewworktables.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "reportgolden.h"

#include <QtCore/QLocale>

namespace {

using namespace krave;
namespace rv = common::reviews;

// Dates in these tables are whole day numbers, so the tests can add and subtract them directly, as
// in reviewDay(2024, 7, 10) + 280 for an expected calving.
qint32 reviewDay(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

TEST(QuarterlyList, QuartersOfTheBreedingYearAndTheCode)
{
    // Quarter 0 stands for the whole breeding year and 1 to 4 for its parts. The year is named
    // after the calendar year it ends in: quarter 1 of 2025 runs from 1 October to 31 December
    // 2024, and only quarters 2 to 4 lie within 2025 itself.
    const struct
    {
        int quarter;
        qint32 from, to;
    } cases[] = {{0, reviewDay(2024, 10, 1), reviewDay(2025, 9, 30)}, {1, reviewDay(2024, 10, 1), reviewDay(2024, 12, 31)},
                 {2, reviewDay(2025, 1, 1), reviewDay(2025, 3, 31)},  {3, reviewDay(2025, 4, 1), reviewDay(2025, 6, 30)},
                 {4, reviewDay(2025, 7, 1), reviewDay(2025, 9, 30)}};
    for (const auto &c : cases) {
        qint32 from = 0, to = 0;
        ASSERT_TRUE(cattle::reviews::quarterPeriod(2025, c.quarter, &from, &to));
        EXPECT_EQ(from, c.from) << c.quarter;
        EXPECT_EQ(to, c.to) << c.quarter;
    }
    // The odd starting values 7 and 8 show that a refused quarter leaves both outputs as they
    // were. A caller must therefore go by the returned bool, since the dates alone do not tell
    // that nothing was worked out.
    qint32 from = 7, to = 8;
    EXPECT_FALSE(cattle::reviews::quarterPeriod(2025, 5, &from, &to));
    EXPECT_EQ(from, 7);
    EXPECT_EQ(to, 8);
    // The code joins its five parts with hyphens in argument order. The trailing blanks of the
    // organisation's number are dropped first; otherwise they would stand inside the code, before
    // the first hyphen.
    EXPECT_EQ(cattle::reviews::listCode(QStringLiteral("0812345  "), 2025, 1, 81234, 3600001),
              QStringLiteral("0812345-2025-1-81234-3600001"));
}

TEST(FertilityFigures, MultipleBirthsAreNoSecondCalvingsAndNoDivisionByZero)
{
    // Two males and three females make 5 calves from 11 cows. The second calvings go in as 2
    // because the twin pair also shows as a cow with two calving rows, and deriving the figures
    // has to take that one off.
    rv::FertilityFigures f{.cows = 11, .males = 2, .females = 3, .abortions = 1, .stillborn = 1, .twins = 1,
                           .triplets = 0, .secondCalvings = 2};
    // The figures are derived in place: secondCalvings is an input that the call overwrites, going
    // from 2 to 1. Deriving twice over the same struct would therefore start from a corrected
    // count.
    rv::deriveFertility(f);
    EXPECT_EQ(f.secondCalvings, 1);
    // Five calves, less one for the twin pair and one for the remaining second calving, leave 3
    // cows calved, and 11 - 3 = 8 not calved. The stillborn share is taken of the calves, 1 / 5 =
    // 20 %, but the calves' share of the cows, 5 / 11 = 45.45 %.
    EXPECT_EQ(f.calved, 3);
    EXPECT_EQ(f.notCalved, 8);
    EXPECT_DOUBLE_EQ(f.stillbornPercent, 20.0);
    EXPECT_NEAR(f.calvesPercent, 45.4545454545, 1e-9);
    // With no cows and no calves both divisors are zero. The percentages must then come out as
    // plain 0.0, not as NaN or infinity, which would otherwise reach the table and the print.
    rv::FertilityFigures none;
    rv::deriveFertility(none);
    EXPECT_EQ(none.calvesPercent, 0.0);
    EXPECT_EQ(none.stillbornPercent, 0.0);
    EXPECT_EQ(none.notCalved, 0);
}

// Shared ground for the tests that run on each engine: one office, one place, an active and an
// inactive owner, and short helpers to add cows and calvings. Tests state only what differs from
// an ordinary HF cow of owner 0001.
class ReviewsTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or a fatal failure inside the base SetUp returns only from that function, so it
        // has to be asked for here. Without this check the code below would go on to use a session
        // that may not have been set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        herd = std::make_unique<kravetest::Herd>(*session);
        // The rows hang together by key: the owner names place 32000, and the place names office 3
        // through SH_SLUZBE. The reviews reach a cow's office along this chain. The values 1700
        // and 123456 come back later as ROO and BPG in the quarterly list.
        herd->office(3, QStringLiteral("RC Čačak"), [](Sluzbe &s) { s.MATBROJ = QStringLiteral("1700"); })
            .place(QStringLiteral("32000"), QStringLiteral("Čačak"), [](MESTA &m) { m.SH_SLUZBE = 3; })
            .owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("32000"),
                   [](VLASNICI &v) { v.BPG = QStringLiteral("123456"); })
            .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("32000"),
                   [](VLASNICI &v) { v.NEAKTIVAN = 1; });
        // These defaults are applied before a test's own callback, so a cow given RASA "SIM" keeps
        // it. Changing the default breed or place would shift the expected rows of nearly every
        // test on this fixture.
        herd->animalDefaults = [](GRLA &g) {
            g.RASA = QStringLiteral("HF");
            g.SH_MESTA = QStringLiteral("32000");
        };
    }

    // Adds a cow whose CS4 is the last four characters of her id, so "RS0001" gives "0001", the
    // value expected as ID4 in the status table. The callback runs last and may override anything
    // set before it.
    void cow(const QString &id, const std::function<void(GRLA &)> &more = {}, const QString &owner = QStringLiteral("0001"))
    {
        herd->animal(id, owner, [&](GRLA &g) {
            g.CS4 = id.right(4);
            if (more)
                more(g);
        });
    }

    // Adds one calving row with a female HF calf unless the callback says otherwise. Twins are
    // entered as two calls with the same cow, day and parity, one row for each calf.
    void calving(const QString &id, qint32 on, int parity, const std::function<void(Promene &)> &more = {})
    {
        herd->calving(id, on, parity, [&](Promene &p) {
            p.RASA = QStringLiteral("HF");
            p.POL = QStringLiteral("Ž");
            if (more)
                more(p);
        });
    }

    // Reads a single figure as a double so that percentages can be compared within a tolerance.
    // Comparing them as text would depend on how each engine writes out a value such as 500 / 11.
    double real(const QString &sql)
    {
        return data::scalar(*session, sql).toDouble();
    }

    // Held by pointer because a Herd needs the open session, which exists only once the base SetUp
    // has run.
    std::unique_ptr<kravetest::Herd> herd;
};

TEST_P(ReviewsTest, FertilityReviewCountsTwinsSecondCalvingsAndCulledCows)
{
    // RS0001 has twins, a male and a female on one day. RS0002 calves in October 2023 and again in
    // August 2024, both inside the one breeding year. The first must count as a multiple birth,
    // the second as two calvings of one cow.
    cow(QStringLiteral("RS0001"));
    calving(QStringLiteral("RS0001"), reviewDay(2023, 11, 10), 2, [](Promene &p) { p.POL = QStringLiteral("M"); });
    calving(QStringLiteral("RS0001"), reviewDay(2023, 11, 10), 2);
    cow(QStringLiteral("RS0002"));
    calving(QStringLiteral("RS0002"), reviewDay(2023, 10, 15), 3);
    calving(QStringLiteral("RS0002"), reviewDay(2024, 8, 20), 4, [](Promene &p) { p.POL = QStringLiteral("M"); });
    // RS0003 leaves on 30 September, the day before the period opens, and RS0004 on 1 October, its
    // first day. Together they fix the boundary: a cow culled on the first day still belongs to
    // the review.
    cow(QStringLiteral("RS0003"), [](GRLA &g) {
        g.STATUS = QStringLiteral("I");
        g.DATIM_IZLUCENJA = reviewDay(2023, 9, 30);
    });
    calving(QStringLiteral("RS0003"), reviewDay(2023, 10, 2), 2);
    cow(QStringLiteral("RS0004"), [](GRLA &g) {
        g.STATUS = QStringLiteral("I");
        g.DATIM_IZLUCENJA = reviewDay(2023, 10, 1);
    });
    // This is the only row that marks an abortion and a stillbirth, so the expected 1 in both
    // POBACILO and MRTVO shows that RS0004 is counted although she was culled on the first day.
    calving(QStringLiteral("RS0004"), reviewDay(2023, 10, 3), 1, [](Promene &p) {
        p.TOK = QStringLiteral("P");
        p.STATUS_T = QStringLiteral("M");
    });
    calving(QStringLiteral("RS0004"), reviewDay(2023, 9, 1), 1);   // before the period
    cow(QStringLiteral("RS0005"), [](GRLA &g) { g.RASA = QStringLiteral("SIM"); });
    cow(QStringLiteral("RS0006"), [](GRLA &g) { g.JUNICA = 1; });
    // The calving carries breed "XX" while the cow is HF. No XX row is expected in the result, so
    // the breed written on a calving does not open a group of its own.
    calving(QStringLiteral("RS0006"), reviewDay(2024, 1, 5), 1, [](Promene &p) { p.RASA = QStringLiteral("XX"); });
    // The cows at the start of the year are not counted from the animals but taken from PSPLOD for
    // the review's year: UKUPNO 10 becomes KRAVAPRE 10. The row for 2023 with 50 must not be
    // picked up, hence the zero for SIM.
    datatest::insertRow<PSPLOD>(*session, [](PSPLOD &o) {
        o.GODINA = 2024;
        o.SH_SLUZBE = 3;
        o.RASA = QStringLiteral("HF");
        o.UKUPNO = 10;
    });
    datatest::insertRow<PSPLOD>(*session, [](PSPLOD &o) {   // another year
        o.GODINA = 2023;
        o.SH_SLUZBE = 3;
        o.RASA = QStringLiteral("SIM");
        o.UKUPNO = 50;
    });
    ASSERT_TRUE(session->access<GODOBR>().open());

    // The review is a series of statements run one after another on the opened table. The returned
    // list holds one text for each that failed, so an empty list means that the whole series went
    // through.
    const QStringList failures = rv::runEach(
        *session, rv::fertilityReview(QStringLiteral("GODOBR"), {reviewDay(2023, 10, 1), reviewDay(2024, 9, 30), 2024}, krave::registers::reviewTables()));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    // The percentages are a second step over the counts already stored in GODOBR, so it has to
    // follow the statements above. Run before them it would find nothing to work on.
    ASSERT_TRUE(cattle::reviews::fertilityPercentages(*session, QStringLiteral("GODOBR")));
    // For HF, 10 cows at the start and 1 entering make BROJKRAVA 11. Males 2 and females 3 give 5
    // calves; less one twin pair and one second calving that is 3 calved and 8 not. SIM has a cow
    // but no figures, and still keeps its row of zeros.
    EXPECT_EQ(rows(QStringLiteral("SELECT RASA, SH_SLUZBE, KRAVAPRE, KRAVEULAZ, KRAVAPOSLE, BROJKRAVA, TELADIM, TELADIZ,"
                                  " POBACILO, MRTVO, OTELILO2, OTELILO3, DVATELENJA, OTELJENO, NIJEOTELJENO"
                                  " FROM {GODOBR} ORDER BY RASA")),
              (QStringList{"HF|3|10|1|0|11|2|3|1|1|1|0|1|3|8", "SIM|3|0|0|0|0|0|0|0|0|0|0|0|0|0"}));
    EXPECT_NEAR(real(QStringLiteral("SELECT TELADIPROC FROM {GODOBR} WHERE RASA = 'HF'")), 500.0 / 11, 1e-9);
    EXPECT_NEAR(real(QStringLiteral("SELECT POBACILOPROC FROM {GODOBR} WHERE RASA = 'HF'")), 100.0 / 11, 1e-9);
    EXPECT_NEAR(real(QStringLiteral("SELECT MRTVOPROC FROM {GODOBR} WHERE RASA = 'HF'")), 20.0, 1e-9);
    EXPECT_NEAR(real(QStringLiteral("SELECT OTELJENOPROC FROM {GODOBR} WHERE RASA = 'HF'")), 300.0 / 11, 1e-9);
    EXPECT_NEAR(real(QStringLiteral("SELECT NIJEOTELJENOPROC FROM {GODOBR} WHERE RASA = 'HF'")), 800.0 / 11, 1e-9);
    // SIM has BROJKRAVA 0, so this is the division by zero again, this time through the stored
    // table and not just the struct.
    EXPECT_EQ(real(QStringLiteral("SELECT TELADIPROC FROM {GODOBR} WHERE RASA = 'SIM'")), 0.0);
}

TEST_P(ReviewsTest, ReproductiveStatusOfHolsteinsOnTheReviewDay)
{
    // The fields set here are carried into the status row as they stand and are checked further
    // down. DATUM 6 May 2020 and the other identity values take no part in the reckoning of
    // intervals.
    cow(QStringLiteral("RS0001"), [](GRLA &g) {
        g.IDM = QStringLiteral("RS9001");
        g.DATUM = reviewDay(2020, 5, 6);
        g.OTAC = QStringLiteral("HB-OTAC-1");
        g.HB = QStringLiteral("HB123");
    });
    calving(QStringLiteral("RS0001"), reviewDay(2023, 1, 10), 1);
    calving(QStringLiteral("RS0001"), reviewDay(2024, 1, 10), 2);
    // Three inseminations follow the calving of 10 January. The first has a negative finding and
    // the bull, the second the finding "P+", which counts as conception, and the third falls on 2
    // October, after the review day, so it must not raise the count above 2.
    herd->insemination(QStringLiteral("RS0001"), reviewDay(2024, 3, 1), [](Osemen &o) {
        o.NALAZ = QStringLiteral("-");
        o.BIK_OS = QStringLiteral("B1");
    });
    herd->insemination(QStringLiteral("RS0001"), reviewDay(2024, 4, 1), [](Osemen &o) { o.NALAZ = QStringLiteral("P+"); });
    herd->insemination(QStringLiteral("RS0001"), reviewDay(2024, 10, 2), [](Osemen &o) { o.NALAZ = QStringLiteral("+"); });
    // A review asked for HF also takes in RHF, which is why RS0002 is expected in the result,
    // while the SIM cow RS0006 is not.
    cow(QStringLiteral("RS0002"), [](GRLA &g) { g.RASA = QStringLiteral("RHF"); });
    calving(QStringLiteral("RS0002"), reviewDay(2024, 5, 1), 1);
    cow(QStringLiteral("RS0003"));
    calving(QStringLiteral("RS0003"), reviewDay(2024, 10, 5), 1);   // after the day only
    // RS0004 is culled on the review day itself and drops out; RS0005 is culled the day after and
    // stays in. A cow must still be in the herd at the end of the day reviewed.
    cow(QStringLiteral("RS0004"), [](GRLA &g) {
        g.STATUS = QStringLiteral("I");
        g.DATIM_IZLUCENJA = reviewDay(2024, 9, 30);
    });
    calving(QStringLiteral("RS0004"), reviewDay(2024, 2, 1), 1);
    cow(QStringLiteral("RS0005"), [](GRLA &g) {
        g.STATUS = QStringLiteral("I");
        g.DATIM_IZLUCENJA = reviewDay(2024, 10, 1);
    });
    calving(QStringLiteral("RS0005"), reviewDay(2024, 2, 1), 1);
    herd->insemination(QStringLiteral("RS0005"), reviewDay(2024, 3, 3), [](Osemen &o) { o.NALAZ = QStringLiteral("+"); });
    cow(QStringLiteral("RS0006"), [](GRLA &g) { g.RASA = QStringLiteral("SIM"); });
    calving(QStringLiteral("RS0006"), reviewDay(2024, 2, 1), 1);
    // Owner 0002 is marked inactive, so this cow is left out although her breed, calving and
    // status would all let her in.
    cow(QStringLiteral("RS0007"), {}, QStringLiteral("0002"));
    calving(QStringLiteral("RS0007"), reviewDay(2024, 2, 1), 1);
    ASSERT_TRUE(session->access<SPERIOD>().open());

    const qint32 on = reviewDay(2024, 9, 30);
    const QStringList failures =
        rv::runEach(*session, cattle::reviews::reproductionStatus(QStringLiteral("SPERIOD"), {on, 3, QStringLiteral("HF")}, krave::registers::reviewTables()));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    // Builds the expected text in the order of the SELECT below, with day numbers written as plain
    // integers. The parameters must stay in step with that column list; a missing date is passed
    // as 0.
    const auto row = [](const char *id, qint32 calved, int parity, qint32 before, int interval, qint32 first, int count,
                        int toFirst, qint32 conceived, int service, const char *bull) {
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11")
            .arg(QString::fromLatin1(id))
            .arg(calved)
            .arg(parity)
            .arg(before)
            .arg(interval)
            .arg(first)
            .arg(count)
            .arg(toFirst)
            .arg(conceived)
            .arg(service)
            .arg(QString::fromLatin1(bull));
    };
    // RS0001: 10 January 2023 to 10 January 2024 is 365 days, 51 days on to the first
    // insemination, 82 to conception. RS0002 was never inseminated, so her UKMRT runs on to the
    // review day: 1 May to 30 September is 152. RS0005 conceives at the first insemination, so
    // both spans are 31.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, DATUMT, TEL, DATUMI, UKTEL, DATUMO, OSEM, UKZIV, DATUMSP, UKMRT, HBOSEM"
                                  " FROM {SPERIOD} ORDER BY IDG")),
              (QStringList{row("RS0001", reviewDay(2024, 1, 10), 2, reviewDay(2023, 1, 10), 365, reviewDay(2024, 3, 1), 2, 51,
                               reviewDay(2024, 4, 1), 82, "B1"),
                           row("RS0002", reviewDay(2024, 5, 1), 1, 0, 0, 0, 0, 0, 0, on - reviewDay(2024, 5, 1), ""),
                           row("RS0005", reviewDay(2024, 2, 1), 1, 0, 0, reviewDay(2024, 3, 3), 1, 31, reviewDay(2024, 3, 3), 31, "")}));
    // The cow's own columns, taken from the animal, its owner and the owner's place.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDM, DATUM, HBOTAC, SH_VLASNIKA, VLASNIK, SH_MESTA, MESTO, RASA, ID4, SH_SLUZBE, HB"
                                  " FROM {SPERIOD} WHERE IDG = 'RS0001'")),
              QStringList{QStringLiteral("RS9001|%1|HB-OTAC-1|0001|Ana|32000|Čačak|HF|0001|3|HB123").arg(reviewDay(2020, 5, 6))});

    // The print of these rows on the review day, whole.
    ui::AppState state;
    // The print is handed only the session, so the firm, the place and the period have to be set
    // in the state before it is built and run.
    state.setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PSS Čačak"));
    state.setSetting(QStringLiteral("MESTO"), QStringLiteral("Čačak"));
    ui::Period period = state.period();
    period.to = on;
    period.breed = QStringLiteral("HF");
    state.setPeriod(period);
    // The golden text is compared whole, so the moment of printing must not vary from run to run.
    // The override holds until the end of the test, which covers the run below.
    core::FixedClock clock(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    core::ClockOverride useClock(clock);
    auto print = krave::registers::reproductionPrint(*session);
    report::TextRenderer text;
    report::ReportRequest request;
    ASSERT_EQ(print->runTo(text, request), report::ReportOutcome::Completed);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/reproduction_status.txt"));
}

// Adds the herd for quarter 4 of 2024, which is 1 July to 30 September, and fills the work table
// with the list under code K1. Each test on this fixture starts with five listed rows and one
// insemination left out.
class QuarterlyListTest : public ReviewsTest
{
protected:
    void SetUp() override
    {
        ReviewsTest::SetUp();
        // The skip has to be passed on once more at this level, because the return in
        // ReviewsTest::SetUp ends only that function.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The list looks up the breed and the bull. Their numbers, IDRASE 1 and KLJUC 7, come back
        // in the expected rows, and an insemination whose bull has no row here does not reach the
        // list.
        datatest::insertRow<Rase>(*session, [](Rase &r) {
            r.RASA = QStringLiteral("HF");
            r.IDRASE = 1;
        });
        datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
            b.HB = QStringLiteral("B1");
            b.IME_BIKA = QStringLiteral("Bik");
            b.KLJUC = 7;
        });
        // The finding is written as "+ steona" but is expected in REZULTAT as just "+", so the
        // list stores the sign and not the whole text.
        const auto insemination = [&](const char *id, qint32 on, const char *bull = "B1") {
            herd->insemination(QString::fromLatin1(id), on, [&](Osemen &o) {
                o.BIK_OS = QString::fromLatin1(bull);
                o.NALAZ = QStringLiteral("+ steona");
            });
        };
        cow(QStringLiteral("RS0001"));
        calving(QStringLiteral("RS0001"), reviewDay(2024, 5, 1), 2);
        // The four inseminations are not entered in date order. The list must sort out the
        // previous one by date: 30 June, entered last, is the predecessor of 10 July.
        insemination("RS0001", reviewDay(2024, 7, 10));
        insemination("RS0001", reviewDay(2024, 8, 1));
        insemination("RS0001", reviewDay(2024, 8, 20));
        insemination("RS0001", reviewDay(2024, 6, 30));   // the quarter before
        cow(QStringLiteral("RS0002"));
        insemination("RS0002", reviewDay(2024, 7, 15));
        cow(QStringLiteral("RS0003"));
        // The second calving, on 1 September, comes after the insemination of 5 July. The calving
        // date expected for that row is 1 March, the latest one before the insemination, not the
        // latest of all.
        calving(QStringLiteral("RS0003"), reviewDay(2024, 3, 1), 1);
        calving(QStringLiteral("RS0003"), reviewDay(2024, 9, 1), 2);
        insemination("RS0003", reviewDay(2024, 7, 5));
        cow(QStringLiteral("RS0004"));
        insemination("RS0004", reviewDay(2024, 7, 6), "B9");   // a bull the organisation does not know
        ASSERT_TRUE(session->access<EIOSEMEN_L>().open());
        ASSERT_TRUE(session->access<EIOSEMEN>().open());
        qint32 from = 0, to = 0;
        ASSERT_TRUE(cattle::reviews::quarterPeriod(2024, 4, &from, &to));
        // The dialect is passed because the statements are built for the engine in use. The period
        // travels with its year and quarter, which are stored in each row, while the dates choose
        // the inseminations.
        const QStringList failures = rv::runEach(
            *session, cattle::reviews::inseminationList(session->dialect(), QStringLiteral("EIOSEMEN_L"), {2024, 4, from, to},
                                           QStringLiteral("K1"), QStringLiteral("0812345"), krave::registers::reviewTables()));
        EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_P(QuarterlyListTest, NumbersTheInseminationsSinceTheLastCalving)
{
    // DATUMOTVN is the insemination day plus 280. For RS0001 the row of 10 July is number 1 with
    // 30 June as its previous date, then come 2 and 3. RS0002 has no calving, so those fields are
    // 0. Four of the five rows have a calving and three a previous insemination, which gives the
    // counts 5|5|4|3 below.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, DATUMVOVN, DATUMPTELENJAVN, RBTELENJA, DATUMPREVOVN, VOBROJ, DATUMOTVN,"
                                  " REZULTAT, OOO, ROO, KOD, GODINA, KVARTAL, BIKIME, BIKKLJUC, IDRASE, BPG"
                                  " FROM {EIOSEMEN_L} ORDER BY ID, DATUMVOVN")),
              (QStringList{QStringLiteral("RS0001|%1|%2|2|%3|1|%4|+|0812345|1700|K1|2024|4|Bik|7|1|123456")
                               .arg(reviewDay(2024, 7, 10)).arg(reviewDay(2024, 5, 1)).arg(reviewDay(2024, 6, 30)).arg(reviewDay(2024, 7, 10) + 280),
                           QStringLiteral("RS0001|%1|%2|2|%3|2|%4|+|0812345|1700|K1|2024|4|Bik|7|1|123456")
                               .arg(reviewDay(2024, 8, 1)).arg(reviewDay(2024, 5, 1)).arg(reviewDay(2024, 7, 10)).arg(reviewDay(2024, 8, 1) + 280),
                           QStringLiteral("RS0001|%1|%2|2|%3|3|%4|+|0812345|1700|K1|2024|4|Bik|7|1|123456")
                               .arg(reviewDay(2024, 8, 20)).arg(reviewDay(2024, 5, 1)).arg(reviewDay(2024, 8, 1)).arg(reviewDay(2024, 8, 20) + 280),
                           QStringLiteral("RS0002|%1|0|0|0|1|%2|+|0812345|1700|K1|2024|4|Bik|7|1|123456")
                               .arg(reviewDay(2024, 7, 15)).arg(reviewDay(2024, 7, 15) + 280),
                           QStringLiteral("RS0003|%1|%2|2|0|1|%3|+|0812345|1700|K1|2024|4|Bik|7|1|123456")
                               .arg(reviewDay(2024, 7, 5)).arg(reviewDay(2024, 3, 1)).arg(reviewDay(2024, 7, 5) + 280)}));
    // The SQL dates stand beside the day numbers; a missing calving has none.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(DATUMVO), COUNT(DATUMOT), COUNT(DATUMPTELENJA), COUNT(DATUMPREVO)"
                                  " FROM {EIOSEMEN_L}")),
              QStringList{"5|5|4|3"});
}

// The insemination whose bull the organisation does not know is left out of
// the list, and the list says so; one of the quarter before is no part of it.
TEST_P(QuarterlyListTest, TellsTheInseminationsLeftOut)
{
    qint32 from = 0, to = 0;
    ASSERT_TRUE(cattle::reviews::quarterPeriod(2024, 4, &from, &to));
    // The outcome of the query comes back apart from the number, so a failed count cannot be
    // mistaken for a list with nothing left out. It is therefore checked before the number is.
    data::Result counted;
    const int left = cattle::reviews::inseminationsLeftOut(*session, QStringLiteral("EIOSEMEN_L"), {2024, 4, from, to},
                                              krave::registers::reviewTables(), &counted);
    ASSERT_TRUE(counted) << counted.text().toStdString();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(cattle::reviews::leftOutMessage(left),
              QStringLiteral("Izostavljeno osemenjavanja: 1 (grlo, bik, rasa, vlasnik, mesto vlasnika ili njegova regionalna"
                             " organizacija nisu u evidenciji). Dopunite te podatke i napravite spisak ponovo."));
    // For zero the message is empty, so a caller can tell by the text alone that there is nothing
    // to show.
    EXPECT_TRUE(cattle::reviews::leftOutMessage(0).isEmpty());
}

TEST_P(QuarterlyListTest, SendsEveryRowOnceUnderItsCode)
{
    // Sending copies the work rows of one code into the central table. The two selects below are
    // compared with each other and not with fixed rows, so they stay right if the fixture's herd
    // changes.
    cattle::reviews::SendOutcome out = cattle::reviews::sendList(*session, QStringLiteral("EIOSEMEN_L"), QStringLiteral("EIOSEMEN"), QStringLiteral("K1"));
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.rows, 5);
    const QString central = QStringLiteral("SELECT ID, DATUMVOVN, VOBROJ, KOD FROM {EIOSEMEN} ORDER BY ID, DATUMVOVN");
    const QString work = QStringLiteral("SELECT ID, DATUMVOVN, VOBROJ, KOD FROM {EIOSEMEN_L} ORDER BY ID, DATUMVOVN");
    EXPECT_EQ(rows(central), rows(work));

    // The same code a second time is refused with alreadySent set, and the central table stays at
    // 5 rows. Without that check a repeated send would double the list.
    out = cattle::reviews::sendList(*session, QStringLiteral("EIOSEMEN_L"), QStringLiteral("EIOSEMEN"), QStringLiteral("K1"));
    EXPECT_FALSE(out.result);
    EXPECT_TRUE(out.alreadySent);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EIOSEMEN}")), QStringList{"5"});

    // A send that fails adds nothing and says so.
    out = cattle::reviews::sendList(*session, QStringLiteral("EIOSEMEN_L"), QStringLiteral("NEMA_TABELE"), QStringLiteral("K2"));
    EXPECT_FALSE(out.result);
    EXPECT_FALSE(out.alreadySent);
    EXPECT_EQ(out.rows, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EIOSEMEN}")), QStringList{"5"});
}

TEST_P(QuarterlyListTest, PrintsInCyrillicNumberingRowsAndPagesPerOffice)
{
    ui::AppState state;
    state.setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PSS Čačak"));
    state.setProgramName(QStringLiteral("Krave"));
    // The row for office 4 is put straight into the work table, past the list's own statements. It
    // supplies the grouping values itself, the office number and its name, so no further office,
    // owner or cow is needed.
    ASSERT_TRUE(data::exec(*session, QStringLiteral("INSERT INTO {EIOSEMEN_L} (KOD, SH_SLUZBE, NAZIVROO, DATUMVOVN, ID4, ID,"
                                                    " VOBROJ, DATUMOTVN, GODINA, KVARTAL) VALUES ('K1', 4, 'RC Kraljevo',"
                                                    " :day, '0009', 'RS0009', 1, :due, 2024, 4)"),
                           {{QStringLiteral("day"), reviewDay(2024, 7, 20)}, {QStringLiteral("due"), reviewDay(2024, 7, 20) + 280}}));
    // The footer's date and time in a fixed moment and format.
    core::FixedClock clock{QDateTime(QDate(2025, 1, 10), QTime(8, 15))};
    // Named, so that it lives to the end of the test; an unnamed temporary would give the clock
    // back at once, before the print runs.
    const core::ClockOverride fixed(clock);
    // A default-made QLocale is a copy of the default in force, so `before` is taken ahead of the
    // constructor's body, which then sets the C locale. The destructor puts it back even when an
    // ASSERT leaves the test early, so later tests do not inherit it.
    struct CLocale
    {
        QLocale before;
        CLocale() { QLocale::setDefault(QLocale::c()); }
        ~CLocale() { QLocale::setDefault(before); }
    } cLocale;
    auto print = krave::registers::inseminationListPrint(*session, false, QStringLiteral("K1"));
    // A PDF of the list names the print and the program.
    const std::optional<report::PdfDocumentInfo> info = print->controller().documentInfo();
    // Has to be fatal, since the two checks after it dereference the optional.
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->subject, QStringLiteral("IspisSpiskaOsemenjenih"));
    EXPECT_EQ(info->author, QStringLiteral("Krave"));
    report::TextRenderer text;
    report::ReportRequest request;
    ASSERT_EQ(print->runTo(text, request), report::ReportOutcome::Completed)
        << print->controller().errorString().toStdString();
    const QString out = text.text();
    // The fixed wording is expected in Cyrillic, while values from the data, such as "RC Kraljevo"
    // further down, stay in the script they were entered in.
    EXPECT_TRUE(out.contains(QStringLiteral("СПИСАК ОСЕМЕЊЕНИХ ГРЛА ЗА | 4 | КВАРТАЛ | 2024 | ГОДИНЕ"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("ХБ број и име бика")));
    // Office 3 holds five rows, office 4 one: each starts at 1 on its page 1.
    EXPECT_EQ(text.pageCount(), 2);
    // The heading gives the page's place in the whole print and then the number printed on it.
    // Here the number starts again with each office; in the fertility print it runs on.
    EXPECT_TRUE(out.contains(QStringLiteral("=== page 2, number 1 ===")));
    // Cuts the text so that the next checks see the second page only. The check above matters for
    // this: were the heading missing, indexOf would give -1 and mid(-1) would return the whole
    // text.
    const QString second = out.mid(out.indexOf(QStringLiteral("=== page 2")));
    EXPECT_TRUE(second.contains(QStringLiteral("RC Kraljevo")));
    EXPECT_TRUE(second.contains(QStringLiteral("| 1 | RS0009"))) << second.toStdString();
    // The fifth row is RS0001 with her insemination of 20 August, the latest of office 3. Ordered
    // by id the last row would be RS0003, so this also holds the order of the rows.
    EXPECT_TRUE(out.contains(QStringLiteral("| 5 | RS0001 | HF"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("K1")));
    report::testing::expectMatchesGolden(out, QStringLiteral(HERDBOOK_TEST_DATA "/insemination_list.txt"));
}

TEST_P(ReviewsTest, FertilityPrintPutsEveryServiceOnItsOwnPagesNumberedOn)
{
    ui::AppState state;
    state.setSetting(QStringLiteral("Godina"), QStringLiteral("2024"));
    state.setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PSS Čačak"));
    state.setSetting(QStringLiteral("ADRESA"), QStringLiteral("Ulica 1"));
    state.setSetting(QStringLiteral("MESTO"), QStringLiteral("Čačak"));
    ui::Period period = state.period();
    period.from = reviewDay(2023, 10, 1);
    period.to = reviewDay(2024, 9, 30);
    state.setPeriod(period);
    herd->office(4, QStringLiteral("RC Kraljevo"));
    ASSERT_TRUE(session->access<GODOBR>().open());
    // The review table is filled by hand, so the test covers the print alone and not the
    // reckoning. Two breeds fall to office 3 and one to office 4, which must make two pages and
    // not three.
    for (const auto &[breed, office] : {std::pair{"HF", 3}, std::pair{"SIM", 3}, std::pair{"HF", 4}}) {
        datatest::insertRow<GODOBR>(*session, [&](GODOBR &g) {
            g.RASA = QString::fromLatin1(breed);
            g.SH_SLUZBE = qint16(office);
            g.TELADIM = 2;
            g.TELADIZ = 3;
        });
    }
    auto print = krave::registers::fertilityPrint(*session);
    report::TextRenderer text;
    report::ReportRequest request;
    ASSERT_EQ(print->runTo(text, request), report::ReportOutcome::Completed);
    const QString out = text.text();
    EXPECT_EQ(text.pageCount(), 2);
    // Unlike the insemination list, the page number runs on across offices: the second page is
    // number 2.
    EXPECT_TRUE(out.contains(QStringLiteral("=== page 2, number 2 ==="))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("PREGLED PLODNOSTI KRAVA U 2024 GODINI U KONTROLISANIM ZAPATIMA")));
    const QString second = out.mid(out.indexOf(QStringLiteral("=== page 2")));
    EXPECT_TRUE(second.contains(QStringLiteral("RC Kraljevo")));
    // SIM was entered for office 3 only, so finding it here would mean that rows of one office run
    // over onto the page of the next.
    EXPECT_FALSE(second.contains(QStringLiteral("SIM")));
    // The row holds 2 males and 3 females; the 5 is their sum, worked out by the print, since no
    // such value was stored.
    EXPECT_TRUE(second.contains(QStringLiteral("| 5 |"))) << second.toStdString();   // calves in all
    report::testing::expectMatchesGolden(out, QStringLiteral(HERDBOOK_TEST_DATA "/fertility_review.txt"));
}

TEST_P(ReviewsTest, InseminationsAddedByRuleFromASeededSource)
{
    const qint32 until = reviewDay(2024, 6, 30);
    // Makes a cow whose last calving lies the given number of days before the closing day. The
    // bull B7 is written on the calving row only, so finding him on an added insemination shows
    // that he was taken from there.
    const auto calved = [&](const char *id, int daysBefore, const std::function<void(GRLA &)> &more = {}) {
        cow(QString::fromLatin1(id), more);
        calving(QString::fromLatin1(id), until - daysBefore, 2, [](Promene &p) { p.BIK_OS = QStringLiteral("B7"); });
    };
    // The five ages stand at and between the rule's limits. At 84 days a cow gets nothing yet, at
    // 100 one insemination, at 135 and 200 two. That makes 1 + 2 + 2 = 5 rows for 3 cows; RS0300
    // gets none because of the next line.
    calved("RS0084", 84);
    calved("RS0100", 100);
    calved("RS0135", 135);
    calved("RS0200", 200);
    calved("RS0300", 300);
    herd->insemination(QStringLiteral("RS0300"), until + 5);   // after her calving, after the day
    // RS0400 is culled and RS0500 still a heifer. Both are 200 days past calving, which would give
    // them two inseminations each if their state were not looked at.
    calved("RS0400", 200, [](GRLA &g) { g.STATUS = QStringLiteral("I"); });
    calved("RS0500", 200, [](GRLA &g) { g.JUNICA = 1; });
    cow(QStringLiteral("RS0600"));   // no calving

    // The second argument seeds the source of chance, which makes the run repeatable. The checks
    // below still use ranges, so another seed should not upset them.
    core::FixedClock clock(QDateTime(QDate(2024, 7, 1), QTime(8, 0)), 42);
    const cattle::reviews::AddedInseminations out = cattle::reviews::addInseminations(*session, krave::registers::reviewTables(), krave::registers::inseminationRule(), until,
                                                            cattle::reviews::kAllOffices, clock);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.written, 5);
    EXPECT_EQ(out.cows, 3);
    // The message counts the cows, each once whether she got one or two.
    EXPECT_EQ(cattle::reviews::addedMessages(out), QStringList{QStringLiteral("Uspesno je dopisano       3 osemenjavanja")});
    // Asking for bull B7 keeps the insemination entered by hand for RS0300 out of the result, as
    // that one has no bull. The size is then asserted because the checks index into the list.
    const QStringList added = rows(QStringLiteral("SELECT IDG, DATUM_O, NALAZ, BIK_OS FROM {Osemen} WHERE BIK_OS = 'B7'"
                                                  " ORDER BY IDG, DATUM_O"));
    ASSERT_EQ(added.size(), 5);
    // Turns the stored day into days after calving and holds it between two limits, both included.
    const auto check = [&](int i, const char *id, int calvedBefore, int fromDay, int toDay, const char *finding) {
        const QStringList f = added.at(i).split(QLatin1Char('|'));
        EXPECT_EQ(f.at(0), QString::fromLatin1(id));
        const int after = f.at(1).toInt() - (until - calvedBefore);
        EXPECT_GE(after, fromDay) << id;
        EXPECT_LE(after, toDay) << id;
        EXPECT_EQ(f.at(2), QString::fromLatin1(finding)) << id;
    };
    // With one insemination the finding is "."; with two the first gets "-." and the second ".".
    // The first falls on day 84 to 120 and the second from day 135, neither past the closing day:
    // hence 100 as the upper limit for RS0100, and exactly day 135 for RS0135.
    check(0, "RS0100", 100, 84, 100, ".");
    check(1, "RS0135", 135, 84, 120, "-.");
    check(2, "RS0135", 135, 135, 135, ".");
    check(3, "RS0200", 200, 84, 120, "-.");
    check(4, "RS0200", 200, 135, 200, ".");

    // Run again: every cow now has an insemination after her calving.
    EXPECT_EQ(cattle::reviews::addInseminations(*session, krave::registers::reviewTables(), krave::registers::inseminationRule(), until,
                                                            cattle::reviews::kAllOffices, clock).written, 0);
}

// Rows the database refuses are neither counted as added nor passed over in
// silence: the run tells how many and the database's words.
TEST_P(ReviewsTest, InseminationsAddedByRuleTellTheRefusedOnes)
{
    const qint32 until = reviewDay(2024, 6, 30);
    // By the rule RS0100 is due one insemination and the other two cows two each, five in all.
    for (const auto &[id, daysBefore] : {std::pair{"RS0100", 100}, {"RS0200", 200}, {"RS0300", 300}}) {
        cow(QString::fromLatin1(id));
        calving(QString::fromLatin1(id), until - daysBefore, 2, [](Promene &p) { p.BIK_OS = QStringLiteral("B7"); });
    }
    ASSERT_TRUE(session->access<Osemen>().open());
    // The condition refuses both rows of RS0200 and touches no other cow, so the run has to carry
    // on past her to RS0300.
    refuseStatements(QStringLiteral("Osemen"), QStringLiteral("INSERT"), QStringLiteral("NEW.IDG = 'RS0200'"),
                     QStringLiteral("odbijeno"));
    core::FixedClock clock(QDateTime(QDate(2024, 7, 1), QTime(8, 0)), 7);
    const cattle::reviews::AddedInseminations out = cattle::reviews::addInseminations(*session, krave::registers::reviewTables(),
                                                            krave::registers::inseminationRule(), until, cattle::reviews::kAllOffices, clock);
    // Refused rows do not fail the run as a whole: the result stays good and the refusals are told
    // through their own count. A caller looking at the result alone would miss them.
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    // One row for RS0100 and two for RS0300 make 3 written for 2 cows, and the two of RS0200 are
    // the refused ones.
    EXPECT_EQ(out.written, 3);
    EXPECT_EQ(out.cows, 2);
    EXPECT_EQ(out.refused, 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT IDG FROM {Osemen} ORDER BY IDG")),
              (QStringList{QStringLiteral("RS0100"), QStringLiteral("RS0300")}));
    const QStringList told = cattle::reviews::addedMessages(out);
    // The two messages count different things: the first the cows that were given inseminations,
    // the second the inseminations refused. That both say 2 is due to the chosen ages.
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told.at(0), QStringLiteral("Uspesno je dopisano       2 osemenjavanja"));
    EXPECT_TRUE(told.at(1).startsWith(QStringLiteral("Nije dopisano 2 osemenjavanja: baza podataka ih je odbila ("))) << told.at(1).toStdString();
    EXPECT_TRUE(told.at(1).contains(QStringLiteral("odbijeno"))) << told.at(1).toStdString();
}

// The server's connection lost while a cow's inseminations are written stops
// the run: the cows before keep theirs, she and the cows after get none (none
// counted as refused), and the user hears how many were written and to start
// it again, then the engine's words. Started again, every cow gets all hers.
TEST_P(ReviewsTest, InseminationsAddedByRuleStopWhenTheServerIsLost)
{
    if (!isPostgres())
        GTEST_SKIP() << "an embedded database has no connection to lose";
    const qint32 until = reviewDay(2024, 6, 30);
    for (const auto &[id, daysBefore] : {std::pair{"RS0100", 100}, {"RS0200", 200}, {"RS0300", 300}}) {
        cow(QString::fromLatin1(id));
        calving(QString::fromLatin1(id), until - daysBefore, 2, [](Promene &p) { p.BIK_OS = QStringLiteral("B7"); });
    }
    ASSERT_TRUE(session->access<Osemen>().open());
    // The second insemination of RS0200 ends the server's session, as a restart would.
    const QString table = session->access<Osemen>().sqlName();
    const QString schema = table.section(QLatin1Char('.'), 0, 0);
    // The function ends the very server process that runs it. The sleep keeps the statement busy
    // until the signal is acted on, so that the insert cannot finish first.
    ASSERT_TRUE(session->connection().exec(
        QStringLiteral("CREATE FUNCTION %1.hb_cut_off() RETURNS trigger AS $$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); "
                       "PERFORM pg_sleep(5); RETURN NEW; END $$ LANGUAGE plpgsql")
            .arg(schema)));
    // A cow's first insemination of two has the finding "-.", so the condition on "." lets the
    // first row of RS0200 go in and strikes at the second. The loss thus comes halfway through
    // her, with one row already written.
    ASSERT_TRUE(session->connection().exec(
        QStringLiteral("CREATE TRIGGER hb_cut_off BEFORE INSERT ON %1 FOR EACH ROW WHEN (NEW.IDG = 'RS0200' AND NEW.NALAZ = '.')"
                       " EXECUTE FUNCTION %2.hb_cut_off()")
            .arg(table, schema)));
    core::FixedClock clock(QDateTime(QDate(2024, 7, 1), QTime(8, 0)), 7);
    const cattle::reviews::AddedInseminations out = cattle::reviews::addInseminations(
        *session, krave::registers::reviewTables(), krave::registers::inseminationRule(), until, cattle::reviews::kAllOffices, clock);
    // The result stays good here as well; the loss is told in `lost`, with the cow it happened at.
    // Both have to be looked at to know how a run ended.
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.lost.code(), data::ConnectionLost);
    EXPECT_EQ(out.lostCow, QStringLiteral("RS0200"));
    // The connection went during an insert and not while a cow's rows were being committed, so it
    // is certain that nothing of RS0200 was kept.
    EXPECT_FALSE(out.lostAtCommit);
    EXPECT_EQ(out.written, 1);
    EXPECT_EQ(out.cows, 1);
    EXPECT_EQ(out.refused, 0);
    // The first row of RS0200 must be gone with the second: a cow's inseminations are written
    // together or not at all. If it had stayed, the next run would take her as done and never add
    // the other. Reading through the same session also shows that it can be used again.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, NALAZ FROM {Osemen} ORDER BY IDG, DATUM_O")),
              QStringList{QStringLiteral("RS0100|.")});
    const QStringList told = cattle::reviews::addedMessages(out);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.at(0).startsWith(QString::fromUtf8(
        "Veza sa bazom podataka je prekinuta, pa je dopisivanje zaustavljeno. Pre prekida je dopisano osemenjavanja: 1, "
        "broj grla: 1; ostala grla nisu obrađena. Kada veza bude ponovo uspostavljena, pokrenite dopisivanje ponovo: grla koja već "
        "imaju osemenjavanja posle telenja neće ih dobiti ponovo.\n")))
        << told.at(0).toStdString();
    // The message ends with one line break and the engine's words follow it, trimmed. The count of
    // line breaks is therefore those inside the words plus one, however many lines the server
    // sends.
    EXPECT_EQ(told.at(0).count(QLatin1Char('\n')), out.lost.engineWords().trimmed().count(QLatin1Char('\n')) + 1);

    // Once the server answers again the run gives the other two cows both of theirs.
    ASSERT_TRUE(session->connection().exec(QStringLiteral("DROP TRIGGER hb_cut_off ON %1").arg(table)));
    const cattle::reviews::AddedInseminations again = cattle::reviews::addInseminations(
        *session, krave::registers::reviewTables(), krave::registers::inseminationRule(), until, cattle::reviews::kAllOffices, clock);
    ASSERT_TRUE(again.result) << again.result.text().toStdString();
    EXPECT_FALSE(again.lost.isError());
    // RS0100 already has hers from the first run and is passed over, so only the two rows each of
    // RS0200 and RS0300 are written, 4 for 2 cows.
    EXPECT_EQ(again.written, 4);
    EXPECT_EQ(again.cows, 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, COUNT(*) FROM {Osemen} GROUP BY IDG ORDER BY IDG")),
              (QStringList{QStringLiteral("RS0100|1"), QStringLiteral("RS0200|2"), QStringLiteral("RS0300|2")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, ReviewsTest, KRAVE_ENGINES);
// The derived fixture needs its own instantiation: the one for ReviewsTest does not reach tests
// declared on QuarterlyListTest, and these would not run on any engine.
INSTANTIATE_TEST_SUITE_P(Engines, QuarterlyListTest, KRAVE_ENGINES);

} // namespace
