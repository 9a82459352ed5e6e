// The transfer of a young animal into the register over the small flock
// (flocktransfer.h), on each engine: a lamb of the flock's young stock becomes
// a sheep of its own table with its dam's breed, its register data and its
// mark, in the columns the flock names; a lamb without an identifier, or
// already in the flock, writes nothing; a map without its identifiers refuses.

#include "common/youngstock/animalfrombirth.h"
#include "common/youngstock/tests/flocktransfer.h"

namespace {

using namespace Qt::StringLiterals;
using namespace smallherd;
using youngstocktest::FlockTransferTest;
using youngstocktest::flockTables;
using youngstocktest::kBorn;
using youngstocktest::kToday;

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

// The lambs' table declares its sex a CSTRING(1), a text of no character: a
// second workstation opens the table the first made and reads its lamb (the
// column was once taken for a number and the table refused as unlike its
// declaration).
TEST_P(FlockTransferTest, ASecondWorkstationOpensTheLambsTableTheFirstMade)
{
    lamb(u"RS202"_s, 1);
    const std::unique_ptr<data::Session> second = newSession();
    ASSERT_TRUE(second->connect());
    data::TableAccess &lambs = second->access<BRD_JAGNJAD>();
    const data::Result opened = lambs.open();
    ASSERT_TRUE(opened) << opened.text().toStdString();
    qint64 count = -1;
    ASSERT_TRUE(lambs.count({}, {}, &count));
    EXPECT_EQ(count, 1);
}

} // namespace
