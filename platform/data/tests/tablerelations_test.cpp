// The relation manager on every engine: restrict (messages 36 and 37),
// cascade (recursively), clear, a failed cascade leaving nothing changed, one
// transaction per write, aliases with buffers of their own.

#include "datatestsupport.h"

#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "testdict_dict/tables/ANIMALS.h"
#include "testdict_dict/tables/EVDETAIL.h"
#include "testdict_dict/tables/EVENTS.h"
#include "testdict_dict/tables/MAJKE.h"
#include "testdict_dict/tables/MARKS.h"
#include "testdict_dict/tables/NOTES.h"
#include "testdict_dict/tables/OWNERS.h"
#include "testdict_dict/tables/PLACES.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QProcess>
#include <QtCore/QTime>

#include <csignal>

using namespace testdict;
using data::Result;

namespace {

// Runs the relation manager against real tables on each engine. The helpers write rows through the
// table accesses; a test then puts a key in a record buffer, fetches that row, edits the buffer
// and calls `update` or `remove` on the table's relations. The fetch has to come first, since the
// row as read supplies the old key by which related rows are found. Results are judged by counting
// rows in the tables, and by the buffers where these matter. The plain tests at the end need no
// engine parameter: one checks the blank key rule, the other kills a child process inside a
// cascade.
class TableRelationsTest : public datatest::EngineTest
{
protected:
    // The base goes first, as the lines below use its session. A skip or a failed ASSERT in the
    // base only returns from the base's own function, so both are asked about here before the
    // session is touched.
    void SetUp() override
    {
        datatest::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(session->relations<OWNERS>().open());
        ASSERT_TRUE(session->relations<ANIMALS>().open());
        ASSERT_TRUE(session->relations<EVENTS>().open());
        ASSERT_TRUE(session->access<EVDETAIL>().open());
    }

    // ASSERT_TRUE can only stand in a function returning void, and on failure it leaves this
    // helper alone: the calling test is marked failed but goes on.
    void add(data::TableAccess &a) { ASSERT_TRUE(a.insert()); }

    // Owner 1 with animal K1 (events 1 and 2, event 2 with a detail, a note).
    void fill()
    {
        // Each row starts from a cleared buffer, so no field keeps a value from the row before.
        // The buffers are left holding the last rows added (animal K1, event 2), and some tests
        // read or build on that.
        auto &o = session->access<OWNERS>();
        o.clearBuffer();
        session->record<OWNERS>().SIFRA = 1;
        add(o);
        auto &a = session->access<ANIMALS>();
        a.clearBuffer();
        session->record<ANIMALS>().IDG = QStringLiteral("K1");
        session->record<ANIMALS>().VLASNIK = 1;
        add(a);
        auto &e = session->access<EVENTS>();
        for (int i = 1; i <= 2; ++i) {
            e.clearBuffer();
            session->record<EVENTS>().IDG = QStringLiteral("K1");
            session->record<EVENTS>().RBR = qint16(i);
            add(e);
        }
        // NOTES is not among the tables SetUp opens by itself, so it is opened for this one insert
        // and closed again; a test that counts notes opens it for itself.
        auto &n = session->access<NOTES>();
        ASSERT_TRUE(n.open());
        n.clearBuffer();
        session->record<NOTES>().IDG = QStringLiteral("K1");
        session->record<NOTES>().TEKST = QStringLiteral("note");
        add(n);
        n.close();
    }

    // Needs `fill` first: the detail hangs on event 2 of K1 by IDG and RBR together. It is kept
    // apart from `fill` because its presence makes a change of that event's link refused, which
    // would also stop the tests that expect a new identifier to go through.
    void addDetail()
    {
        auto &d = session->access<EVDETAIL>();
        d.clearBuffer();
        session->record<EVDETAIL>().IDG = QStringLiteral("K1");
        session->record<EVDETAIL>().RBR = 2;
        session->record<EVDETAIL>().STAVKA = 1;
        add(d);
    }

    // Fields and values pair up by position; with none given the whole table is counted. The count
    // starts at -1, which no expected number equals, so a count that fails without writing a
    // result cannot pass for an empty table.
    qint64 rows(data::TableAccess &a, const QList<int> &fields = {}, const QVariantList &values = {})
    {
        qint64 n = -1;
        EXPECT_TRUE(a.count(fields, values, &n));
        return n;
    }

    data::TableAccess &animals() { return session->access<ANIMALS>(); }
};

TEST_P(TableRelationsTest, RestrictRefusesDeletingAnOwnerWithAnimals)
{
    fill();
    auto &o = session->access<OWNERS>();
    // `fetch` takes the key from the buffer, so SIFRA is set before it.
    session->record<OWNERS>().SIFRA = 1;
    ASSERT_TRUE(o.fetch(OWNERS::Key::Po_Sifri));
    Result r = session->relations<OWNERS>().remove();
    EXPECT_EQ(r.code(), data::RelationDeleteRefused);
    EXPECT_EQ(r.error().message().title, QStringLiteral("Referential Integrity Delete Error"));
    EXPECT_EQ(r.error().message().text, QStringLiteral("This record is referenced from the file ANIMALS. This record "
                                                       "cannot be deleted while these references exist."));
    EXPECT_EQ(rows(o), 1);
    EXPECT_EQ(rows(animals()), 1);
}

TEST_P(TableRelationsTest, CascadeCarriesANewOwnerCodeToTheAnimals)
{
    fill();
    auto &o = session->access<OWNERS>();
    session->record<OWNERS>().SIFRA = 1;
    ASSERT_TRUE(o.fetch(OWNERS::Key::Po_Sifri));
    // Only the buffer changes here. The animal still has VLASNIK 1, so the manager has to go by
    // the code as fetched to find it and give it 2.
    session->record<OWNERS>().SIFRA = 2;
    Result r = session->relations<OWNERS>().update();
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(rows(animals(), {ANIMALS::Field::VLASNIK}, {2}), 1);
    // The session's animal buffer was not used for the cascade.
    EXPECT_EQ(session->record<ANIMALS>().IDG, QStringLiteral("K1"));
}

// The delete goes K1, then events 1 and 2, then the detail of event 2. The link from EVENTS to
// EVDETAIL that refuses a change of key lets a delete through, so one link has separate rules for
// the two actions.
TEST_P(TableRelationsTest, DeletingAnAnimalCascadesToEventsAndDetailsAndClearsNotes)
{
    fill();
    addDetail();
    auto &a = animals();
    session->record<ANIMALS>().IDG = QStringLiteral("K1");
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    Result r = session->relations<ANIMALS>().remove();
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(rows(a), 0);
    EXPECT_EQ(rows(session->access<EVENTS>()), 0);
    EXPECT_EQ(rows(session->access<EVDETAIL>()), 0);
    auto &n = session->access<NOTES>();
    ASSERT_TRUE(n.open());
    EXPECT_EQ(rows(n, {NOTES::Field::IDG}, {QStringLiteral("")}), 1);   // cleared, not deleted
    n.close();
}

TEST_P(TableRelationsTest, RestrictDeepInACascadeLeavesEverythingAsItWas)
{
    fill();
    addDetail();   // EVENTS -> EVDETAIL restricts a change of the event's link
    // The refusal comes two levels down: K1 to K9 is carried to the events, and event 2 may not
    // change while its detail refers to it. The message therefore names EVDETAIL and not EVENTS.
    auto &a = animals();
    session->record<ANIMALS>().IDG = QStringLiteral("K1");
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    session->record<ANIMALS>().IDG = QStringLiteral("K9");
    // KAT links nothing. It is changed along with the identifier to show that the animal's own row
    // is not written either: no row has KAT 5 afterwards, though the buffer still does.
    session->record<ANIMALS>().KAT = 5;
    Result r = session->relations<ANIMALS>().update();
    EXPECT_EQ(r.code(), data::RelationUpdateRefused);
    EXPECT_EQ(r.error().message().title, QStringLiteral("Referential Integrity Update Error"));
    EXPECT_EQ(r.error().message().text.toStdString(),
              "This record is referenced from the file EVDETAIL. Linking field(s) have been restricted from change "
              "and have been reset to original values.");
    // Nothing changed: the animal, its events, the note.
    EXPECT_EQ(rows(a, {ANIMALS::Field::IDG}, {QStringLiteral("K1")}), 1);
    EXPECT_EQ(rows(a, {ANIMALS::Field::KAT}, {5}), 0);
    EXPECT_EQ(rows(session->access<EVENTS>(), {EVENTS::Field::IDG}, {QStringLiteral("K1")}), 2);
    auto &n = session->access<NOTES>();
    ASSERT_TRUE(n.open());
    EXPECT_EQ(rows(n, {NOTES::Field::IDG}, {QStringLiteral("K1")}), 1);
    n.close();
    // The buffer keeps the user's other edits; the row as read is still current,
    // so a change without the new identifier goes through.
    EXPECT_EQ(session->record<ANIMALS>().KAT, 5);
    session->record<ANIMALS>().IDG = QStringLiteral("K1");
    EXPECT_TRUE(session->relations<ANIMALS>().update());
}

TEST_P(TableRelationsTest, RestrictOnTheChangedRowResetsItsLinkingFields)
{
    fill();
    addDetail();
    auto &e = session->access<EVENTS>();
    // Both parts are given because K1 has two events and only event 2 has a detail.
    session->record<EVENTS>().IDG = QStringLiteral("K1");
    session->record<EVENTS>().RBR = 2;
    ASSERT_TRUE(e.fetch(EVENTS::Key::Po_IDG));
    // Here the refused link belongs to the fetched row itself, so its linking field goes back in
    // the buffer from 7 to 2. OPIS is not part of the link and keeps the edit.
    session->record<EVENTS>().RBR = 7;
    session->record<EVENTS>().OPIS = QStringLiteral("edited");
    EXPECT_EQ(session->relations<EVENTS>().update().code(), data::RelationUpdateRefused);
    EXPECT_EQ(session->record<EVENTS>().RBR, 2);
    EXPECT_EQ(session->record<EVENTS>().OPIS, QStringLiteral("edited"));
}

// Without `addDetail` nothing restricts the events, so the change that is refused when a detail
// exists succeeds here. The two events follow to K2, while the note's link is blanked instead of
// following.
TEST_P(TableRelationsTest, CascadeChangeOfAnAnimalIdentifierReachesEventsAndClearsNotes)
{
    fill();
    auto &a = animals();
    session->record<ANIMALS>().IDG = QStringLiteral("K1");
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    session->record<ANIMALS>().IDG = QStringLiteral("K2");
    Result r = session->relations<ANIMALS>().update();
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(rows(session->access<EVENTS>(), {EVENTS::Field::IDG}, {QStringLiteral("K2")}), 2);
    auto &n = session->access<NOTES>();
    ASSERT_TRUE(n.open());
    EXPECT_EQ(rows(n, {NOTES::Field::IDG}, {QStringLiteral("")}), 1);
    n.close();
}

TEST_P(TableRelationsTest, AnAliasHasItsOwnBufferOverTheSameTable)
{
    fill();
    auto &m = session->access<MAJKE>();
    ASSERT_TRUE(m.open());
    EXPECT_EQ(m.aliased(), &animals());
    // A marker in the table's own buffer: if the alias shared that buffer, the fetch below would
    // overwrite it with K1.
    session->record<ANIMALS>().IDG = QStringLiteral("untouched");
    session->record<MAJKE>().IDG = QStringLiteral("K1");
    ASSERT_TRUE(m.fetch(MAJKE::Key::Po_IDG));
    EXPECT_EQ(session->record<MAJKE>().VLASNIK, 1);
    EXPECT_EQ(session->record<ANIMALS>().IDG, QStringLiteral("untouched"));
    // Deleting through the alias applies the table's relations.
    ASSERT_TRUE(session->relations<MAJKE>().open());
    ASSERT_TRUE(session->relations<MAJKE>().remove());
    EXPECT_EQ(rows(session->access<EVENTS>()), 0);
    session->relations<MAJKE>().close();
    m.close();
}

TEST_P(TableRelationsTest, ListenersHearOfChangesOnlyAfterCommit)
{
    fill();
    QList<data::Change::Kind> heard;
    // Set after `fill`, so that its inserts are not among the changes heard.
    session->setChangeListener([&](const data::Change &c) { heard << c.kind; });
    auto &a = animals();
    session->record<ANIMALS>().IDG = QStringLiteral("K1");
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    ASSERT_TRUE(session->relations<ANIMALS>().remove());
    EXPECT_EQ(heard.size(), 4);   // the animal, two events, and the note's change
    heard.clear();
    {
        // The transaction is never committed, so leaving the block rolls it back. The insert must
        // stay unheard both while it is open and afterwards.
        data::Transaction tx(*session);
        a.clearBuffer();
        session->record<ANIMALS>().IDG = QStringLiteral("K5");
        ASSERT_TRUE(a.insert());
        EXPECT_TRUE(heard.isEmpty());
    }   // rolled back
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(rows(a), 0);
}

// MARKS is a work table: ANIMALS cascades into it, PLACES is only linked to by
// it. While its name is not set it holds nothing and opening passes it over;
// once named, the relation actions open it for their step.
TEST_P(TableRelationsTest, AWorkTableWithoutANameIsPassedOverUntilItIsNamed)
{
    auto &marks = session->access<MARKS>();
    EXPECT_EQ(marks.open().code(), data::TableMissing);   // "No name is set for MARKS."
    // Opening the relations succeeds although the linked MARKS cannot be opened yet.
    ASSERT_TRUE(session->relations<PLACES>().open());
    EXPECT_FALSE(marks.isOpen());
    session->relations<PLACES>().close();

    fill();
    auto &a = animals();
    session->record<ANIMALS>().IDG = QStringLiteral("K1");
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    session->record<ANIMALS>().IDG = QStringLiteral("K2");
    Result r = session->relations<ANIMALS>().update();
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_FALSE(marks.isOpen());

    session->setName(names::MarksName, QStringLiteral("#marks"));
    ASSERT_TRUE(marks.open());
    marks.clearBuffer();
    session->record<MARKS>().IDG = QStringLiteral("K2");
    session->record<MARKS>().OZNAKA = QStringLiteral("mark");
    add(marks);
    // Closed before the update, so that the relation step has to open MARKS itself and close it
    // again.
    marks.close();

    // No new fetch is needed: after the update above, the row as written with K2 is the current
    // one. The step from K2 to K3 starts from it, and so does the later remove from K3.
    session->record<ANIMALS>().IDG = QStringLiteral("K3");
    r = session->relations<ANIMALS>().update();
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_FALSE(marks.isOpen());   // opened for the step only
    ASSERT_TRUE(marks.open());
    EXPECT_EQ(rows(marks, {MARKS::Field::IDG}, {QStringLiteral("K3")}), 1);
    marks.close();

    r = session->relations<ANIMALS>().remove();
    ASSERT_TRUE(r) << r.text().toStdString();
    ASSERT_TRUE(marks.open());
    EXPECT_EQ(rows(marks), 0);
    marks.close();
}

// A blank key links nothing: a row whose key is blank and is given a value
// carries nothing to the rows whose link is blank (a number 0, an empty text).
TEST_P(TableRelationsTest, ABlankKeyGivenAValueCarriesNothing)
{
    auto &o = session->access<OWNERS>();
    o.clearBuffer();
    add(o);   // owner 0
    auto &a = animals();
    // Both animals have VLASNIK 0, so they would match owner 0 if a blank key linked anything. The
    // one with an empty IDG serves the second half, where it would match the event and the note
    // with a blank IDG.
    for (const char *id : {"K0", ""}) {
        a.clearBuffer();
        session->record<ANIMALS>().IDG = QString::fromLatin1(id);   // owner 0
        add(a);
    }
    auto &e = session->access<EVENTS>();
    e.clearBuffer();
    session->record<EVENTS>().RBR = 1;   // the event of no animal
    add(e);
    auto &n = session->access<NOTES>();
    ASSERT_TRUE(n.open());
    n.clearBuffer();
    session->record<NOTES>().TEKST = QStringLiteral("note of no animal");
    add(n);

    session->record<OWNERS>().SIFRA = 0;
    ASSERT_TRUE(o.fetch(OWNERS::Key::Po_Sifri));
    // From 0 to 5: without the blank key rule both animals would move to owner 5, and the count of
    // VLASNIK 0 would be 0 instead of 2.
    session->record<OWNERS>().SIFRA = 5;
    Result r = session->relations<OWNERS>().update();
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(rows(a, {ANIMALS::Field::VLASNIK}, {0}), 2);

    session->record<ANIMALS>().IDG = QString();
    ASSERT_TRUE(a.fetch(ANIMALS::Key::Po_IDG));
    // The same for a text key: the event and the note must keep their blank IDG and not take K9.
    session->record<ANIMALS>().IDG = QStringLiteral("K9");
    r = session->relations<ANIMALS>().update();
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(rows(e, {EVENTS::Field::IDG}, {QStringLiteral("")}), 1);
    EXPECT_EQ(rows(n, {NOTES::Field::TEKST}, {QStringLiteral("note of no animal")}), 1);
    EXPECT_EQ(rows(n, {NOTES::Field::IDG}, {QStringLiteral("")}), 1);
    n.close();
}

// Each TEST_P above runs once for each engine HB_ENGINES lists.
INSTANTIATE_TEST_SUITE_P(Engines, TableRelationsTest, HB_ENGINES);

TEST(TableRelationsBlankKey, BlankTextZeroAndNoDateAreBlankAnyValueIsNot)
{
    // A key is blank only when all its parts are: an empty text with 0 is blank, an empty text
    // with 2 is not. A null value counts as blank whether or not it has a type.
    const struct
    {
        const char *what;
        QVariantList values;
        bool blank;
    } cases[] = {
        {"empty text", {QString()}, true},
        {"blanks", {QStringLiteral("   ")}, true},
        {"zero", {0}, true},
        {"no date", {QVariant(QMetaType(QMetaType::QDate))}, true},
        {"null", {QVariant()}, true},
        {"all blank", {QStringLiteral(""), 0}, true},
        {"text", {QStringLiteral("K1")}, false},
        {"number", {7}, false},
        {"date", {QDate(2024, 3, 1)}, false},
        {"time", {QTime(6, 30)}, false},
        {"one part set", {QStringLiteral(""), 2}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(data::isBlankKey(c.values), c.blank) << c.what;
}

// A process killed half-way through a cascade leaves the files as they were.
// The test runs itself as a child that stops dead after the first related step.
TEST(TableRelationsCrash, KilledMidCascadeLeavesTheDatabaseAsBefore)
{
    // Tells the two processes apart: the parent sets the variable only in the child's environment,
    // so a run that finds it empty is the parent.
    const QString folder = qEnvironmentVariable("HERDBOOK_CRASH_FOLDER");
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    settings.setOrganisation(1);
    if (!folder.isEmpty()) {
        // The child: delete K1 with its events, and die after the first step.
        settings.dataFolder = folder;
        data::Session s(testdict::dictionary(), settings);
        ASSERT_TRUE(s.relations<ANIMALS>().open());
        s.record<ANIMALS>().IDG = QStringLiteral("K1");
        ASSERT_TRUE(s.access<ANIMALS>().fetch(ANIMALS::Key::Po_IDG));
        // Set after the fetch, just before the remove. SIGKILL cannot be caught, so no destructor
        // and no rollback runs in the child, and the files stay as they were at that moment.
        data::Internal::setRelationStepHook([] { std::raise(SIGKILL); });
        (void)s.relations<ANIMALS>().remove();   // the hook kills the process before it answers
        // Reached only if the hook never ran. The child then ends normally, and the parent's check
        // for a crash exit fails.
        FAIL() << "not killed";
    }
    // Declared before the last session below, so it is destroyed after it and the folder is
    // removed only once that session is gone.
    QTemporaryDir dir;
    settings.dataFolder = dir.path();
    {
        // The block ends this session before the child starts, so the parent does not hold the
        // database while the child works on it.
        data::Session s(testdict::dictionary(), settings);
        ASSERT_TRUE(s.relations<ANIMALS>().open());
        ASSERT_TRUE(s.access<EVENTS>().open());
        s.record<ANIMALS>().IDG = QStringLiteral("K1");
        ASSERT_TRUE(s.access<ANIMALS>().insert());
        for (int i = 1; i <= 3; ++i) {
            s.access<EVENTS>().clearBuffer();
            s.record<EVENTS>().IDG = QStringLiteral("K1");
            ASSERT_TRUE(s.access<EVENTS>().insert());
        }
    }
    QProcess child;
    // Starts from the parent's environment because the one given to the process replaces the whole
    // of it; the child needs the rest to run as the parent does.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HERDBOOK_CRASH_FOLDER"), dir.path());
    child.setProcessEnvironment(env);
    // The filter must match this test's suite and name exactly. After a rename the child would run
    // no test and exit normally, and the crash check would fail.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TableRelationsCrash.KilledMidCascadeLeavesTheDatabaseAsBefore")});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    // A new session on the same folder reads what the killed process left. The animal and all
    // three events must be there: fewer would mean that part of the cascade had stayed.
    data::Session s(testdict::dictionary(), settings);
    ASSERT_TRUE(s.access<ANIMALS>().open());
    ASSERT_TRUE(s.access<EVENTS>().open());
    qint64 animals = 0, events = 0;
    ASSERT_TRUE(s.access<ANIMALS>().count({}, {}, &animals));
    ASSERT_TRUE(s.access<EVENTS>().count({}, {}, &events));
    EXPECT_EQ(animals, 1);
    EXPECT_EQ(events, 3);
}

} // namespace
