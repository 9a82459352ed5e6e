// The transfer of a young animal into the register over the small flock, on
// each engine: a lamb of the flock's young stock becomes a sheep of its own
// table with its dam's breed, its register data and its mark, in the columns
// the flock names; a lamb without an identifier, or already in the flock,
// writes nothing; a map without its identifiers refuses.

#include "common/youngstock/animalfrombirth.h"
#include "enginetest.h"
#include "platform/core/daynumber.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/BRD_JAGNJAD.h"
#include "smallherd_dict/tables/Ovce.h"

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

} // namespace
