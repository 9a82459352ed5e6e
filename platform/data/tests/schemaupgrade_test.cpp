// The schema upgrade: recorded versions, ordered steps, one transaction per
// step, column additions and rebuilds, on each engine.
#include "datatestsupport.h"

#include "refusedcatalogue.h"

#include "platform/data/connection.h"
#include "platform/data/schemaupgrade.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "testdict_dict/tables/OWNERS.h"
#include "testdict_dict/tables/PLACES.h"

#include <optional>

namespace {

using datatest::EngineTest;

class SchemaUpgradeTest : public EngineTest
{
protected:
    // PLACES as an older program made it: the code only, three rows.
    void makeOldPlaces()
    {
        data::Connection &conn = session->connection();
        const QString name = conn.tableName(QStringLiteral("VezaSQL"), QStringLiteral("PLACES"));
        ASSERT_TRUE(conn.exec(QStringLiteral("CREATE TABLE %1 (SIFRA VARCHAR(5))").arg(name)));
        for (const char *code : {"11000", "21000", "34000"}) {
            data::Statement s(*session, QStringLiteral("INSERT INTO {PLACES} (SIFRA) VALUES (:s)"));
            s.bind(QStringLiteral("s"), QString::fromLatin1(code));
            ASSERT_TRUE(s.exec());
        }
    }

    QStringList names()
    {
        QStringList out;
        data::Statement s(*session, QStringLiteral("SELECT SIFRA, NAZIV FROM {PLACES} ORDER BY SIFRA"));
        EXPECT_TRUE(s.exec());
        while (s.next())
            out << s.value(0).toString() + QLatin1Char('=') + s.value(1).toString();
        return out;
    }

    int recorded(const data::SchemaUpgrade &upgrade)
    {
        int v = -1;
        EXPECT_TRUE(upgrade.recordedVersion(*session, &v));
        return v;
    }

    // Step 1 adds NAZIV and names every place; step 2 marks one.
    static data::SchemaUpgrade twoSteps(int *secondRuns = nullptr)
    {
        data::SchemaUpgrade upgrade;
        upgrade.addStep({2, QStringLiteral("second"), [secondRuns](data::UpgradeContext &c) {
                             if (secondRuns)
                                 ++*secondRuns;
                             return c.exec(QStringLiteral("UPDATE {PLACES} SET NAZIV = :n WHERE SIFRA = :s"),
                                           {{QStringLiteral("n"), QStringLiteral("Beograd")},
                                            {QStringLiteral("s"), QStringLiteral("11000")}});
                         }});
        upgrade.addStep({1, QStringLiteral("first"), &nameThePlaces});
        return upgrade;
    }

    // Step 1's work: NAZIV added where it lacks, every place named.
    static data::Result nameThePlaces(data::UpgradeContext &c)
    {
        const data::TableDef &places = testdict::PLACES::def();
        if (!c.lacksColumns(places, {QStringLiteral("NAZIV")}))
            return data::Result();
        if (data::Result r = c.addMissingColumns(places); !r)
            return r;
        c.report(QStringLiteral("PLACES 1 od 1"));
        return c.exec(QStringLiteral("UPDATE {PLACES} SET NAZIV = :n"), {{QStringLiteral("n"), QStringLiteral("mesto")}});
    }

    bool placesLackTheirName()
    {
        auto fresh = newSession();
        EXPECT_TRUE(fresh->connect());
        data::UpgradeContext context(*fresh, QStringLiteral("VezaSQL"));
        const bool lacks = context.lacksColumns(testdict::PLACES::def(), {QStringLiteral("NAZIV")});
        EXPECT_TRUE(context.readResult());
        return lacks;
    }
};

TEST_P(SchemaUpgradeTest, AppliesStepsInOrderOnceAndRecordsThem)
{
    makeOldPlaces();
    int secondRuns = 0;
    const data::SchemaUpgrade upgrade = twoSteps(&secondRuns);
    EXPECT_EQ(upgrade.programVersion(), 2);
    EXPECT_EQ(recorded(upgrade), 0);

    const data::SchemaUpgrade::Outcome out = upgrade.run(*session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    ASSERT_EQ(out.applied.size(), 2);
    EXPECT_EQ(out.applied[0].number, 1);
    EXPECT_EQ(out.applied[0].lines, QStringList{QStringLiteral("PLACES 1 od 1")});
    EXPECT_EQ(out.applied[1].number, 2);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("11000=Beograd"), QStringLiteral("21000=mesto"),
                                    QStringLiteral("34000=mesto")}));
    EXPECT_EQ(recorded(upgrade), 2);

    // A second run (or a second program start) finds nothing to do.
    const data::SchemaUpgrade::Outcome again = upgrade.run(*session);
    EXPECT_TRUE(again.result);
    EXPECT_TRUE(again.applied.isEmpty());
    EXPECT_EQ(secondRuns, 1);

    QList<data::AppliedStep> history;
    ASSERT_TRUE(upgrade.history(*session, &history));
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0].name, QStringLiteral("first"));
    EXPECT_EQ(history[0].lines, QStringList{QStringLiteral("PLACES 1 od 1")});
    EXPECT_FALSE(history[1].appliedAt.isEmpty());

    // The table now matches its declaration: the table manager opens it.
    EXPECT_TRUE(session->access<testdict::PLACES>().open());
}

TEST_P(SchemaUpgradeTest, FailedStepIsRolledBackAndStopsTheRun)
{
    makeOldPlaces();
    data::SchemaUpgrade upgrade = twoSteps();
    int laterRuns = 0;
    upgrade.addStep({3, QStringLiteral("broken"), [](data::UpgradeContext &c) {
                         if (data::Result r = c.exec(QStringLiteral("UPDATE {PLACES} SET NAZIV = :n"),
                                                     {{QStringLiteral("n"), QStringLiteral("pogrešno")}});
                             !r)
                             return r;
                         c.report(QStringLiteral("half way"));
                         return c.exec(QStringLiteral("UPDATE {PLACES} SET NO_SUCH_COLUMN = :n"),
                                       {{QStringLiteral("n"), 1}});
                     }});
    upgrade.addStep({4, QStringLiteral("later"), [&laterRuns](data::UpgradeContext &) {
                         ++laterRuns;
                         return data::Result();
                     }});

    const data::SchemaUpgrade::Outcome out = upgrade.run(*session);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.failedStep, 3);
    EXPECT_EQ(out.failedLines, QStringList{QStringLiteral("half way")});
    EXPECT_EQ(out.applied.size(), 2);
    EXPECT_EQ(laterRuns, 0);
    EXPECT_EQ(recorded(upgrade), 2);
    // The first statement of the failed step is undone with it.
    EXPECT_EQ(names().first(), QStringLiteral("11000=Beograd"));
}

// A column the database refuses to add (the table is a view) is told, but
// the step that went on after it is not applied: rolled back, not recorded,
// the user told what happened and what to do, and the run stops there. Once
// the table can take the column, the next start applies the step.
TEST_P(SchemaUpgradeTest, AStepWhoseColumnIsRefusedIsNotRecordedAndRunsAtTheNextStart)
{
    data::Connection &conn = session->connection();
    const QString places = conn.tableName(QStringLiteral("VezaSQL"), QStringLiteral("PLACES"));
    ASSERT_TRUE(conn.exec(QStringLiteral("CREATE VIEW %1 AS SELECT '11000' AS SIFRA").arg(places)));
    int secondRuns = 0;
    data::SchemaUpgrade upgrade;
    // As the programs' column additions go: a refused one is told in the
    // driver's words, and the step goes on.
    upgrade.addStep({1, QStringLiteral("first"), [](data::UpgradeContext &c) {
                         const data::Result added = data::Transaction::run(
                             c.session(), [&] { return c.addMissingColumns(testdict::PLACES::def()); });
                         c.report(added ? QStringLiteral("PLACES 1 od 1") : added.text());
                         return data::Result();
                     }});
    upgrade.addStep({2, QStringLiteral("second"), [&secondRuns](data::UpgradeContext &) {
                         ++secondRuns;
                         return data::Result();
                     }});

    const data::SchemaUpgrade::Outcome out = upgrade.run(*session);
    ASSERT_FALSE(out.result);
    EXPECT_EQ(out.failedStep, 1);
    EXPECT_TRUE(out.applied.isEmpty());
    ASSERT_EQ(out.failedLines.size(), 1);
    EXPECT_NE(out.failedLines.first(), QStringLiteral("PLACES 1 od 1"));
    EXPECT_EQ(secondRuns, 0);
    EXPECT_EQ(recorded(upgrade), 0);
    ASSERT_TRUE(out.result.error().hasMessage());
    const QString told = out.result.error().message().text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Korak 1 izmene šeme baze (\"first\") nije primenjen: baza nije dodala "
                                               "nove kolone tabeli PLACES. Ništa nije promenjeno. Korak se primenjuje "
                                               "ponovo pri sledećem pokretanju programa.\nProverite da li je PLACES "
                                               "tabela (a ne pogled)")))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(out.result.text().trimmed())
                || told.contains(out.result.text().trimmed() + QStringLiteral(" # ")))
        << told.toStdString();   // the engine's words last

    // The next start, the table as a table: the step is applied then.
    ASSERT_TRUE(conn.exec(QStringLiteral("DROP VIEW %1").arg(places)));
    makeOldPlaces();
    const data::SchemaUpgrade::Outcome next = upgrade.run(*session);
    ASSERT_TRUE(next.result) << next.result.text().toStdString();
    ASSERT_EQ(next.applied.size(), 2);
    EXPECT_EQ(next.applied[0].lines, QStringList{QStringLiteral("PLACES 1 od 1")});
    EXPECT_EQ(recorded(upgrade), 2);
    EXPECT_FALSE(placesLackTheirName());
}

TEST_P(SchemaUpgradeTest, AddsOnlyTheColumnsAStepNames)
{
    makeOldPlaces();
    data::UpgradeContext context(*session, QStringLiteral("VezaSQL"));
    const data::TableDef &owners = testdict::OWNERS::def();
    data::Connection &conn = session->connection();
    ASSERT_TRUE(conn.exec(QStringLiteral("CREATE TABLE %1 (SIFRA INTEGER)")
                              .arg(conn.tableName(QStringLiteral("VezaSQL"), QStringLiteral("OWNERS")))));
    ASSERT_TRUE(context.addMissingColumns(owners, {QStringLiteral("ime")}));
    EXPECT_FALSE(context.lacksColumns(owners, {QStringLiteral("IME")}));
    EXPECT_TRUE(context.lacksColumns(owners, {QStringLiteral("IME"), QStringLiteral("MESTO")}));
    EXPECT_FALSE(context.differsInKind(owners));
    ASSERT_TRUE(context.addMissingColumns(owners));
    EXPECT_FALSE(context.lacksColumns(owners, {QStringLiteral("MESTO"), QStringLiteral("NAPOMENA")}));
}

TEST_P(SchemaUpgradeTest, NewDatabaseRecordsStepsThatFindNothingToDo)
{
    // A database made by this program: the table is whole from the start.
    ASSERT_TRUE(session->access<testdict::PLACES>().open());
    session->access<testdict::PLACES>().close();
    const data::SchemaUpgrade::Outcome out = twoSteps().run(*session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.applied.size(), 2);
    EXPECT_TRUE(out.applied[0].lines.isEmpty());
}

TEST_P(SchemaUpgradeTest, RebuildKeepsTheRowsAndTheOldTable)
{
    // NAZIV held as a number by an older program: the table manager refuses it.
    data::Connection &conn = session->connection();
    const QString name = conn.tableName(QStringLiteral("VezaSQL"), QStringLiteral("PLACES"));
    ASSERT_TRUE(conn.exec(QStringLiteral("CREATE TABLE %1 (SIFRA VARCHAR(6), NAZIV INTEGER, STARO INTEGER)").arg(name)));
    ASSERT_TRUE(conn.exec(QStringLiteral("INSERT INTO %1 (SIFRA, NAZIV, STARO) VALUES ('11000', 7, 1)").arg(name)));
    {
        auto other = newSession();
        EXPECT_EQ(other->access<testdict::PLACES>().open().code(), data::BadDeclaration);
        data::UpgradeContext context(*other, QStringLiteral("VezaSQL"));
        EXPECT_TRUE(context.differsInKind(testdict::PLACES::def()));
    }

    data::SchemaUpgrade upgrade;
    upgrade.addStep({1, QStringLiteral("rebuild"), [](data::UpgradeContext &c) {
                         return c.rebuild(testdict::PLACES::def(), QStringLiteral("ZZZPLACES"));
                     }});
    const data::SchemaUpgrade::Outcome out = upgrade.run(*session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();

    auto fresh = newSession();
    auto &places = fresh->access<testdict::PLACES>();
    ASSERT_TRUE(places.open());
    auto &row = fresh->record<testdict::PLACES>();
    row.SIFRA = QStringLiteral("11000");
    ASSERT_TRUE(places.fetch(testdict::PLACES::Key::Po_Sifri));
    EXPECT_EQ(row.NAZIV, QStringLiteral("7"));
    EXPECT_TRUE(fresh->connection().tableExists(QStringLiteral("VezaSQL"), QStringLiteral("ZZZPLACES")));
    data::UpgradeContext context(*fresh, QStringLiteral("VezaSQL"));
    EXPECT_FALSE(context.differsInKind(testdict::PLACES::def()));

    // Rebuilding again is refused while the kept copy exists; nothing changes.
    data::SchemaUpgrade again;
    again.addStep({1, QStringLiteral("rebuild"), [](data::UpgradeContext &c) {
                       return c.rebuild(testdict::PLACES::def(), QStringLiteral("ZZZPLACES"));
                   }});
    auto third = newSession();
    third->connection();
    ASSERT_TRUE(third->connect());
    const QString versions = third->connection().tableName(QStringLiteral("VezaSQL"), data::SchemaUpgrade::versionTable());
    ASSERT_TRUE(third->connection().exec(QStringLiteral("DELETE FROM %1").arg(versions)));
    EXPECT_FALSE(again.run(*third).result);
}

// A step that asks the catalogue while it cannot be read (the embedded file's
// catalogue refused, the server gone) got no answer: it is not applied.
// Nothing of it stays, it is not recorded, and the user is told in Serbian
// which step was not applied and when it is, the engine's words after. The
// next run applies it. The step here, as the programs write theirs, takes a
// table that lacks nothing for one it passes over.
TEST_P(SchemaUpgradeTest, AStepThatCannotReadTheCatalogueIsNotApplied)
{
    makeOldPlaces();
    std::optional<datatest::RefusedCatalogue> refused;
    std::unique_ptr<data::Session> other = newSession();
    bool cut = true;
    data::SchemaUpgrade upgrade;
    upgrade.addStep({1, QStringLiteral("first"), [&](data::UpgradeContext &c) {
                         if (cut && isPostgres())
                             datatest::endServerSession(*session, *other);
                         else if (cut)
                             refused.emplace(*session, QStringLiteral("VezaSQL"));
                         return nameThePlaces(c);
                     }});

    const data::SchemaUpgrade::Outcome out = upgrade.run(*session);
    refused.reset();
    cut = false;
    ASSERT_FALSE(out.result) << "applied on a catalogue that was not read";
    EXPECT_EQ(out.failedStep, 1);
    EXPECT_TRUE(out.applied.isEmpty());
    ASSERT_TRUE(out.result.error().hasMessage());
    const QString said = out.result.error().message().text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("Korak 1 izmene šeme baze (\"first\") nije primenjen: baza nije mogla da "
                                               "se pročita, pa se ne zna šta u njoj već postoji. Ništa nije promenjeno. "
                                               "Korak se primenjuje ponovo pri sledećem pokretanju programa.\n")))
        << said.toStdString();
    // The engine's words stand after it: on the server, its message of the lost connection.
    EXPECT_TRUE(said.contains(u'\n' + out.result.text().trimmed())) << said.toStdString();
    if (isPostgres()) {
        EXPECT_TRUE(said.contains(QStringLiteral("\nVeza sa serverom"))) << said.toStdString();
    }
    EXPECT_EQ(recorded(upgrade), 0);
    EXPECT_TRUE(placesLackTheirName());

    const data::SchemaUpgrade::Outcome again = upgrade.run(*session);
    ASSERT_TRUE(again.result) << again.result.text().toStdString();
    EXPECT_EQ(recorded(upgrade), 1);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("11000=mesto"), QStringLiteral("21000=mesto"),
                                    QStringLiteral("34000=mesto")}));
}

// Every catalogue question of a step that cannot be read answers as nothing
// to do, and the context refuses to write after it: the step makes, adds and
// copies nothing on an answer it did not get. Run again (from the window),
// the step is not applied either, and nothing is recorded.
TEST_P(SchemaUpgradeTest, NothingIsWrittenAfterAReadThatFailed)
{
    if (isPostgres())
        GTEST_SKIP() << "the server's catalogue is not refused to one session; the server gone is tested above";
    makeOldPlaces();
    const data::TableDef &places = testdict::PLACES::def();
    {
        data::UpgradeContext context(*session, QStringLiteral("VezaSQL"));
        std::optional<datatest::RefusedCatalogue> refused(std::in_place, *session, QStringLiteral("VezaSQL"));
        EXPECT_FALSE(context.exists(places));
        EXPECT_FALSE(context.lacksColumns(places, {QStringLiteral("NAZIV")}));
        EXPECT_FALSE(context.differsInKind(places));
        EXPECT_GT(refused->refusals(), 0);
        refused.reset();
        const data::Result failed = context.readResult();
        EXPECT_FALSE(failed);
        // The catalogue reads again: what the step would write is refused all the same.
        EXPECT_EQ(context.addMissingColumns(places).text(), failed.text());
        EXPECT_EQ(context.rebuild(places, QStringLiteral("ZZZPLACES")).text(), failed.text());
        EXPECT_EQ(context.exec(QStringLiteral("UPDATE {PLACES} SET SIFRA = :s"), {{QStringLiteral("s"), QStringLiteral("x")}})
                      .text(),
                  failed.text());
    }
    EXPECT_TRUE(placesLackTheirName());

    std::optional<datatest::RefusedCatalogue> refused;
    data::SchemaUpgrade upgrade;
    upgrade.addStep({1, QStringLiteral("first"), [&](data::UpgradeContext &c) {
                         refused.emplace(*session, QStringLiteral("VezaSQL"));
                         return nameThePlaces(c);
                     }});
    const data::SchemaUpgrade::Outcome again = upgrade.runAgain(*session, {1});
    refused.reset();
    ASSERT_FALSE(again.result);
    EXPECT_EQ(again.failedStep, 1);
    EXPECT_TRUE(again.result.error().message().text.contains(QStringLiteral("Pokrenite ga ponovo iz ovog prozora.")));
    EXPECT_TRUE(placesLackTheirName());
}

TEST(SchemaUpgradeSteps, NumbersArePositiveAndUnique)
{
    data::SchemaUpgrade upgrade;
    auto nothing = [](data::UpgradeContext &) { return data::Result(); };
    EXPECT_TRUE(upgrade.addStep({5, QStringLiteral("a"), nothing}));
    EXPECT_FALSE(upgrade.addStep({5, QStringLiteral("b"), nothing}));
    EXPECT_FALSE(upgrade.addStep({0, QStringLiteral("c"), nothing}));
    EXPECT_FALSE(upgrade.addStep({6, QStringLiteral("d"), {}}));
    EXPECT_TRUE(upgrade.addStep({3, QStringLiteral("e"), nothing}));
    ASSERT_EQ(upgrade.steps().size(), 2);
    EXPECT_EQ(upgrade.steps()[0]->number, 3);
    EXPECT_EQ(upgrade.programVersion(), 5);
}

INSTANTIATE_TEST_SUITE_P(Engines, SchemaUpgradeTest, HB_ENGINES);

} // namespace
