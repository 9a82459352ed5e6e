// The calvings engine over the small flock, on each engine: a twin lambing
// saved through the one service lands in the flock's lambing register, gives
// each lamb its register data in the sheep table and its identifier to its
// young-stock row; a new lambing starts from the ewe; the services before a
// lambing are read from the flock's own table; a map left unfilled refuses
// the save and leaves nothing behind.

#include "common/calvings/calvingform.h"
#include "common/calvings/calvinginseminations.h"
#include "common/calvings/calvingsave.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/BRD_JAGNJAD.h"
#include "smallherd_dict/tables/BRD_PRIPUST.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"

namespace {

using namespace Qt::StringLiterals;
using namespace smallherd;

const qint32 kLambing = core::dayNumber(2025, 2, 20);

// The flock's fill: sheep keyed on ACS, one lambing-register row per lamb, the
// lambs' young-stock rows by tattoo, the services of the ewes. The flock keeps
// no parity, gene share nor marks on the sheep: those steps are left out.
// A ewe carries about five months: a mating from 160 to 140 days before.
common::CalvingTables flockTables()
{
    return {.animals = {.table = u"Ovce"_s, .identifier = u"ACS"_s, .book = u"KNJIGA"_s, .registerYear = u"GODREG"_s,
                        .registerNumber = u"BROJ_REGISTRA"_s, .breed = u"RASA"_s},
            .births = {.table = u"PJAG"_s, .rowId = u"RECNO"_s, .dam = u"IDM"_s, .day = u"DATUM"_s, .breed = u"RASA"_s,
                       .serviceDay = u"DATUM_O"_s, .sire = u"IDO"_s, .newRow = {{u"TIP"_s, u"J"_s}}},
            .youngStock = {.table = u"BRD_JAGNJAD"_s, .identifier = u"ACS"_s, .tattoo = u"TETOVIR"_s},
            .services = {.table = u"BRD_PRIPUST"_s, .animal = u"ACS"_s, .day = u"DATUM_P"_s, .sire = u"OVAN"_s,
                         .checkDay = u"DATUM_PR"_s, .finding = u"NALAZ"_s,
                         .window = {.firstDay = 160, .lastDay = 140, .scanDays = 170}}};
}

class FlockBirthsTest : public datatest::DatabaseTest
{
protected:
    FlockBirthsTest() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString &acs : {u"RS100"_s, u"RS201"_s, u"RS202"_s})
            datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
                o.ACS = acs;
                o.SH_VLASNIKA = u"001"_s;
            });
        for (int i = 1; i <= 2; ++i)
            datatest::insertRow<BRD_JAGNJAD>(*session, [&](BRD_JAGNJAD &j) {
                j.TETOVIR = u"T%1"_s.arg(i);
                j.IDM = u"RS100"_s;
                j.KNJIGA = u"J01"_s;
                j.GODREG = 2025;
                j.BROJ_REGISTRA = i;
            });
        ASSERT_TRUE(session->access<PJAG>().open());
    }

    // One lamb of the ewe RS100's lambing: its register row and what follows.
    common::CalvingWrite lamb(common::CalvingSave &service, const QString &acs, const QString &tattoo, int number)
    {
        common::CalvingWrite w;
        w.kind = common::CalvingWriteKind::Insert;
        w.day = kLambing;
        const QString row = service.newRowId(kLambing);
        w.writeRow = [this, acs, tattoo, row, number] {
            PJAG &p = session->record<PJAG>();
            p = PJAG();
            p.RECNO = row;
            p.IDM = u"RS100"_s;
            p.IDO = u"RAM7"_s;
            p.ACS = acs;
            p.TETOVIR = tattoo;
            p.DATUM = kLambing;
            p.TIP = u"B"_s;
            p.KNJIGA = u"J01"_s;
            p.GODREG = 2025;
            p.BROJ_REGISTRA = number;
            return session->access<PJAG>().insert();
        };
        w.cow = u"RS100"_s;
        w.parity = 1;
        w.bull = u"RAM7"_s;
        w.calf = acs;
        w.book = u"J01"_s;
        w.year = 2025;
        w.number = number;
        w.calfTattoo = tattoo;
        return w;
    }

    const common::CalvingUser admin{true, true, u"1"_s};
};

INSTANTIATE_TEST_SUITE_P(Engines, FlockBirthsTest, HB_ENGINES);

TEST_P(FlockBirthsTest, TwinLambingLandsInTheFlocksTables)
{
    common::CalvingSave service(*session, flockTables());
    int number = 0;
    for (const auto &[acs, tattoo] : {std::pair{u"RS201"_s, u"T1"_s}, std::pair{u"RS202"_s, u"T2"_s}}) {
        const common::CalvingSaveResult r = service.save(lamb(service, acs, tattoo, ++number), 0, admin);
        ASSERT_TRUE(r.saved()) << r.message.toStdString();
        EXPECT_FALSE(r.youngStockFailed) << acs.toStdString();
    }
    EXPECT_EQ(rows(u"SELECT ACS, IDM, DATUM, GODREG, BROJ_REGISTRA FROM {PJAG} ORDER BY ACS"_s),
              (QStringList{u"RS201|RS100|%1|2025|1"_s.arg(kLambing), u"RS202|RS100|%1|2025|2"_s.arg(kLambing)}));
    EXPECT_EQ(rows(u"SELECT ACS, KNJIGA, GODREG, BROJ_REGISTRA FROM {Ovce} ORDER BY ACS"_s),
              (QStringList{u"RS100||0|0"_s, u"RS201|J01|2025|1"_s, u"RS202|J01|2025|2"_s}));
    EXPECT_EQ(rows(u"SELECT TETOVIR, ACS FROM {BRD_JAGNJAD} ORDER BY TETOVIR"_s),
              (QStringList{u"T1|RS201"_s, u"T2|RS202"_s}));
}

// A new lambing row of the ewe in the sheep buffer: her identifier, her breed
// and the flock's values of a new row; the flock keeps no parity on it.
TEST_P(FlockBirthsTest, NewLambingStartsFromTheEwe)
{
    Ovce &ewe = session->record<Ovce>();
    ewe = Ovce();
    ewe.ACS = u"RS100 "_s;
    ewe.RASA = u"PRAMENKA"_s;
    session->record<PJAG>() = PJAG();
    common::primeNewCalving(session->access<PJAG>(), session->access<Ovce>(), flockTables());
    const PJAG &row = session->record<PJAG>();
    EXPECT_EQ(row.IDM.toStdString(), "RS100");
    EXPECT_EQ(row.RASA.toStdString(), "PRAMENKA");
    EXPECT_EQ(row.TIP.toStdString(), "J");
}

TEST_P(FlockBirthsTest, ServicesBeforeTheLambingComeFromTheFlocksTable)
{
    // The sheep's window, not the cattle's: a service 300 days before is none of this lambing's.
    const struct { int before; const char *ram; } services[] = {
        {300, "CATTLE"}, {161, "OLD"}, {160, "IN1"}, {141, "IN2"}, {139, "LATE"}};
    int row = 0;
    for (const auto &s : services)
        datatest::insertRow<BRD_PRIPUST>(*session, [&](BRD_PRIPUST &p) {
            p.RECNO = QString::number(++row);
            p.ACS = u"RS100"_s;
            p.DATUM_P = kLambing - s.before;
            p.OVAN = QString::fromLatin1(s.ram);
        });
    QStringList rams;
    for (const common::InseminationRecord &r :
         common::inseminationsBeforeCalving(*session, flockTables().services, u"RS100"_s, kLambing))
        rams << r.bull.trimmed();
    rams.sort();
    EXPECT_EQ(rams, (QStringList{u"IN1"_s, u"IN2"_s}));

    // A lambing row without its service day takes the day of the latest
    // mating in the window and the ram of the earliest; a map without a
    // window reads none.
    PJAG &lambing = session->record<PJAG>();
    lambing = PJAG();
    lambing.IDM = u"RS100"_s;
    lambing.DATUM = kLambing;
    EXPECT_TRUE(common::fillEmptyInsemination(*session, flockTables(), session->access<PJAG>()));
    EXPECT_EQ(lambing.DATUM_O, kLambing - 141);
    EXPECT_EQ(lambing.IDO.trimmed(), u"IN1"_s);
    lambing = PJAG();
    lambing.IDM = u"RS100"_s;
    lambing.DATUM = kLambing;
    common::CalvingTables noWindow = flockTables();
    noWindow.services.window = {};
    EXPECT_FALSE(common::fillEmptyInsemination(*session, noWindow, session->access<PJAG>()));
    EXPECT_EQ(lambing.DATUM_O, 0);
}

// Without the animal table's roles the follow-ups cannot run: the save fails,
// names the missing role, and the lambing row written before is rolled back.
TEST_P(FlockBirthsTest, UnfilledRoleRefusesTheWholeSave)
{
    const struct { const char *name; common::CalvingTables tables; const char *message; } cases[] = {
        {"no animal table", [] { auto t = flockTables(); t.animals.table.clear(); return t; }(),
         "CalvingTables.animals.table ?"},
        {"no identifier", [] { auto t = flockTables(); t.animals.identifier.clear(); return t; }(),
         "CalvingTables.animals.identifier ?"},
    };
    for (const auto &c : cases) {
        common::CalvingSave service(*session, c.tables);
        const common::CalvingSaveResult r = service.save(lamb(service, u"RS201"_s, u"T1"_s, 1), 0, admin);
        EXPECT_EQ(r.refusal, common::CalvingRefusal::Failed) << c.name;
        EXPECT_TRUE(r.message.contains(QLatin1String(c.message))) << c.name << ": " << r.message.toStdString();
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PJAG}"_s), QStringList{u"0"_s}) << c.name;
        EXPECT_EQ(rows(u"SELECT ACS FROM {BRD_JAGNJAD} WHERE ACS <> ''"_s), QStringList{}) << c.name;
    }
}

} // namespace
