// The transfer of a young animal into the register over the small flock, on
// each engine: a lamb of the flock's young stock becomes a sheep of its own
// table with its dam's breed, its register data and its mark, in the columns
// the flock names; a lamb without an identifier, or already in the flock,
// writes nothing; a map without its identifiers refuses. The institute's
// review of a book's lambs prints the flock's own rows, leaving out the
// further columns the flock does not keep.

#include "common/youngstock/animalfrombirth.h"
#include "common/youngstock/youngstockprints.h"
#include "enginetest.h"
#include "platform/core/daynumber.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "reportgolden.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/BRD_JAGNJAD.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/REG_KNJIGE.h"
#include "smallherd_dict/tables/Sluzbe.h"
#include "smallherd_dict/tables/VLASNICI.h"

namespace {

using namespace Qt::StringLiterals;
using namespace smallherd;

const qint32 kToday = core::dayNumber(2025, 6, 1);
const qint32 kBorn = core::dayNumber(2025, 2, 20);

// The flock's fill: the lambs of BRD_JAGNJAD into Ovce, both keyed on ACS; the
// flock keeps no name, place, office, entry day nor status for a sheep.
common::BirthTables flockTables()
{
    return {.youngStock = {.table = u"BRD_JAGNJAD"_s, .identifier = u"ACS"_s, .tattoo = u"TETOVIR"_s,
                           .owner = u"SH_VLASNIKA"_s, .birthDay = u"DATUM"_s, .sire = u"IDO"_s,
                           .damTattoo = u"TETOVIR_M"_s, .dam = u"IDM"_s, .breed = u"RASA"_s, .book = u"KNJIGA"_s,
                           .registerYear = u"GODREG"_s, .registerNumber = u"BROJ_REGISTRA"_s, .culled = u"IZLUCEN"_s,
                           .transferred = u"PRENETO"_s},
            .animals = {.table = u"Ovce"_s, .identifier = u"ACS"_s, .tattoo = u"TETOVIR"_s, .owner = u"SH_VLASNIKA"_s,
                        .birthDay = u"DATUM"_s, .breed = u"RASA"_s, .sire = u"O_ID"_s, .damTattoo = u"TETOVIR_M"_s,
                        .dam = u"M_ID"_s, .book = u"KNJIGA"_s, .registerYear = u"GODREG"_s,
                        .registerNumber = u"BROJ_REGISTRA"_s}};
}

// The young-stock windows' map over the flock: the lambs with the dam's
// buffer AOVCE, the flock's owners, places, offices and register books; the
// flock keeps none of the calves' further columns.
common::YoungStockTables flockYoungStock()
{
    return {.birth = flockTables(), .dams = u"AOVCE"_s, .owners = u"VLASNICI"_s, .ownerCode = u"SH_VLASNIKA"_s,
            .ownerName = u"NAZIV"_s, .ownerPlace = u"SH_MESTA"_s, .places = u"MESTA"_s, .placeCode = u"SH_MESTA"_s,
            .placeName = u"NAZIV"_s, .placeOffice = u"SH_SLUZBE"_s, .offices = u"Sluzbe"_s,
            .officeCode = u"SH_SLUZBE"_s, .officeName = u"NAZIV"_s, .books = u"REG_KNJIGE"_s,
            .bookCode = u"OZNAKA"_s, .bookName = u"NAZIV"_s, .breeds = u"Rase"_s, .byRegister = u"PO_REGISTRU"_s};
}

class FlockTransferTest : public datatest::DatabaseTest
{
protected:
    FlockTransferTest() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<Ovce>(*session, [](Ovce &o) {
            o.ACS = u"RS100"_s;
            o.TETOVIR = u"E1"_s;
            o.RASA = u"PRAMENKA"_s;
        });
    }

    // The lamb as the young-stock list leaves it in the buffer.
    static std::string text(const QStringList &rows) { return rows.join(QLatin1Char('\n')).toStdString(); }

    void lamb(const QString &acs, int number)
    {
        datatest::insertRow<BRD_JAGNJAD>(*session, [&](BRD_JAGNJAD &j) {
            j.TETOVIR = u"T%1"_s.arg(number);
            j.ACS = acs;
            j.SH_VLASNIKA = u"001"_s;
            j.DATUM = kBorn;
            j.RASA = u"MELEZ"_s;
            j.TETOVIR_M = u"E1"_s;
            j.IDM = u"RS100"_s;
            j.IDO = u"RAM7"_s;
            j.KNJIGA = u"J01"_s;
            j.GODREG = 2025;
            j.BROJ_REGISTRA = number;
        });
    }

    common::AnimalFromBirthRules rules() const
    {
        common::AnimalFromBirthRules r;
        r.culledStatus = u"I"_s;
        r.markTransferred = true;
        return r;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, FlockTransferTest, HB_ENGINES);

// The flock keeps its culling apart from a status, so the lamb takes none.
TEST_P(FlockTransferTest, LambBecomesASheepOfTheFlock)
{
    const struct { const char *name; bool marked; const char *mark; } cases[] = {
        {"marked with the transfer", true, "1"}, {"mark left to the form", false, "0"}};
    int number = 0;
    for (const auto &c : cases) {
        const QString acs = u"RS20%1"_s.arg(++number);
        lamb(acs, number);
        common::AnimalFromBirthRules r = rules();
        r.markTransferred = c.marked;
        const common::TransferResult out = common::transferCalf(*session, r, kToday, flockTables());
        EXPECT_EQ(out.outcome, common::TransferOutcome::Transferred) << c.name << ": " << out.message.toStdString();
        // The dam's breed, not the lamb's own; the register data and the sire by identifier.
        EXPECT_EQ(text(rows(u"SELECT ACS, TETOVIR, SH_VLASNIKA, DATUM, RASA, O_ID, TETOVIR_M, M_ID, KNJIGA, GODREG, "
                            "BROJ_REGISTRA FROM {Ovce} WHERE ACS = :acs"_s, {{u"acs"_s, acs}})),
                  u"%1|T%2|001|%3|PRAMENKA|RAM7|E1|RS100|J01|2025|%2"_s.arg(acs).arg(number).arg(kBorn).toStdString())
            << c.name;
        EXPECT_EQ(text(rows(u"SELECT PRENETO FROM {BRD_JAGNJAD} WHERE ACS = :acs"_s, {{u"acs"_s, acs}})), c.mark) << c.name;
    }
}

TEST_P(FlockTransferTest, LambWithoutIdentifierOrAlreadyThereWritesNothing)
{
    const struct { const char *name; QString acs; common::TransferOutcome outcome; } cases[] = {
        {"no identifier", QString(), common::TransferOutcome::NoIdentifier},
        {"already in the flock", u"RS100"_s, common::TransferOutcome::AlreadyThere}};
    int number = 0;
    for (const auto &c : cases) {
        lamb(c.acs, ++number);
        EXPECT_EQ(common::transferCalf(*session, rules(), kToday, flockTables()).outcome, c.outcome) << c.name;
    }
    EXPECT_EQ(text(rows(u"SELECT COUNT(*) FROM {Ovce}"_s)), "1");
    EXPECT_EQ(text(rows(u"SELECT COUNT(*) FROM {BRD_JAGNJAD} WHERE PRENETO = 1"_s)), "0");
}

TEST_P(FlockTransferTest, UnfilledIdentifierRefuses)
{
    lamb(u"RS201"_s, 1);
    common::BirthTables tables = flockTables();
    tables.animals.identifier.clear();
    const common::TransferResult r = common::transferCalf(*session, rules(), kToday, tables);
    EXPECT_EQ(r.outcome, common::TransferOutcome::Failed);
    EXPECT_TRUE(r.message.contains(u"BirthTables.animals.identifier ?"_s)) << r.message.toStdString();
    EXPECT_EQ(text(rows(u"SELECT COUNT(*) FROM {Ovce}"_s)), "1");
}

// Two lambs of book J01 in the period in register order, with their dam's
// tattoo from the flock; a lamb of another book and one born after the period
// are left out.
TEST_P(FlockTransferTest, InstitutePrintListsTheBooksLambs)
{
    datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
        v.SH_VLASNIKA = u"001"_s;
        v.NAZIV = u"Jovanović Marko"_s;
        v.SH_MESTA = u"00011"_s;
    });
    datatest::insertRow<MESTA>(*session, [](MESTA &m) {
        m.SH_MESTA = u"00011"_s;
        m.NAZIV = u"Sjenica"_s;
        m.SH_SLUZBE = 7;
    });
    datatest::insertRow<Sluzbe>(*session, [](Sluzbe &o) {
        o.SH_SLUZBE = 7;
        o.NAZIV = u"PSS Sjenica"_s;
    });
    lamb(u"RS202"_s, 2);
    lamb(QString(), 1);
    lamb(u"RS203"_s, 3);
    datatest::insertRow<BRD_JAGNJAD>(*session, [](BRD_JAGNJAD &j) {   // after the period
        j.TETOVIR = u"T9"_s;
        j.KNJIGA = u"J01"_s;
        j.GODREG = 2025;
        j.BROJ_REGISTRA = 9;
        j.DATUM = kToday + 1;
    });
    datatest::insertRow<BRD_JAGNJAD>(*session, [](BRD_JAGNJAD &j) {   // another book
        j.TETOVIR = u"T8"_s;
        j.KNJIGA = u"J02"_s;
        j.GODREG = 2025;
        j.BROJ_REGISTRA = 8;
        j.DATUM = kBorn;
    });
    ui::AppState state;
    ui::Period period;
    period.from = core::dayNumber(2025, 1, 1);
    period.to = kToday;
    period.reportDate = kToday;
    state.setPeriod(period);
    session->record<REG_KNJIGE>().OZNAKA = u"J01"_s;

    auto print = common::institutePrint(*session, {u"Institut za ovčarstvo"_s}, flockYoungStock());
    report::TextRenderer text;
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/flock_institute.txt"));
}

} // namespace
