// A batch declared in one place: it runs once in its process window and tells
// how it ended (done with its counts, cancelled as incomplete, failed: the
// engine's failure as the work not done and what to do, then the engine's
// words; the work's own failure with its reason).

#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include "platform/core/atomicfile.h"
#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "uilist_dict/dictionary.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs batches through ui::runProcess without a real message box: the messages are collected in a
// list that each test compares with what the user should have been told. The test framework builds
// a new fixture for every test, so the list starts empty.
class ProcessRunnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The responder takes the place of the user: it keeps the request and answers at once, so
        // a test does not wait for a click.
        ui::MessageBox::setResponder([this](const ui::MessageRequest &m) {
            messages.append(m);
            return 1;
        });
    }
    // The responder holds a pointer to this fixture, so it is taken out before the fixture is
    // destroyed.
    void TearDown() override { ui::MessageBox::setResponder({}); }

    // Shared by the tests and const; a test that needs other texts changes a copy. In doneText, %1
    // receives the number done and %2 the number skipped. No failure text is set here, so the
    // declaration's default applies.
    const ui::ProcessDeclaration returning{.procedure = QStringLiteral("VratiGrla"),
                                           .title = QStringLiteral("VRAĆANJE U TOKU..."),
                                           .caption = QStringLiteral("Vrati grla"),
                                           .doneText = QStringLiteral("Vraćeno je %1 grla, preskočeno %2.")};
    ui::AppState state;
    QList<ui::MessageRequest> messages;
};

TEST_F(ProcessRunnerTest, DoneTellsTheCountsAndCompletes)
{
    QString title;
    // Counts how often the work is entered, since keepGoing handles events while the work is still
    // running.
    int calls = 0;
    const ui::ResponseCode response = ui::runProcess(returning, [&](ui::ProcessRun &run) {
        ++calls;
        title = run.window().windowTitle();
        // Four steps are announced and the loop below makes exactly four.
        run.setRange(4);
        for (int i = 0; i < 4; ++i) {
            // The first argument picks the counter, not the amount: 0 is done, 1 is skipped, and
            // one is added when no amount is given. Rounds 0, 1 and 3 go to the first counter and
            // round 2 to the second, which gives the 3 and 1 in the message.
            run.count(i == 2 ? 1 : 0);
            run.step();
            // Letting events through does not start the work a second time.
            EXPECT_TRUE(run.keepGoing());
        }
        // A default Result means success, which leads to doneText and Completed.
        return data::Result();
    });
    EXPECT_EQ(response, ui::ResponseCode::Completed);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(title, QStringLiteral("VRAĆANJE U TOKU..."));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, QStringLiteral("Vraćeno je 3 grla, preskočeno 1."));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Vrati grla"));
    EXPECT_EQ(messages[0].icon, ui::MessageIcon::Information);
    EXPECT_EQ(state.runningReports(), 0);
}

TEST_F(ProcessRunnerTest, CancelPressedDuringTheWorkIsToldAsIncomplete)
{
    // Cancel is pressed while the work runs inside its one step: the press is
    // queued once the work has started, so a slow start cannot run ahead of it.
    const auto pressCancel = [] {
        // The window is looked up by name among the visible top-level widgets, because the press
        // comes from the event loop and has no access to the run.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("processWindow") && top->isVisible())
                top->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    };
    qint64 done = 0;
    QElapsedTimer clock;
    clock.start();
    const ui::ResponseCode response = ui::runProcess(returning, [&](ui::ProcessRun &run) {
        // Only the cancel ends the work (the bound is for a broken test alone).
        while (clock.elapsed() < 600000) {
            // keepGoing lets the queued press through and then answers false. The work must return
            // run.stopped() itself, as this is the result that is told as incomplete and not as a
            // failure.
            if (!run.keepGoing())
                return run.stopped();
            QTest::qSleep(1);
            run.count(0);
            // Queued in the first round only, so Cancel is pressed once. The timer cannot fire
            // inside this round; it waits until a later keepGoing handles events.
            if (++done == 1)
                QTimer::singleShot(0, pressCancel);
        }
        // Reached only when the bound runs out. The run would then end as a success and the
        // expectation of Cancelled below would fail.
        return data::Result();
    });
    EXPECT_EQ(response, ui::ResponseCode::Cancelled);
    EXPECT_LT(clock.elapsed(), 600000);
    // At least one item was counted, so the cancel came in the middle of the work and not before
    // it.
    EXPECT_GT(done, 0);
    ASSERT_EQ(messages.size(), 1);
    // The text for a cancelled run is fixed: doneText and its counts are not used, although items
    // were counted.
    EXPECT_EQ(messages[0].text, QStringLiteral("Obrada je prekinuta i nije završena."));
    EXPECT_EQ(messages[0].icon, ui::MessageIcon::Exclamation);
}

// How a failure is told, by who worded it: the engine's failure as the work
// not done, what to do, then the engine's words; a failure the data layer
// worded for the user in its message; the work's own failure, a declaration's
// own failure text and a procedure's own message as they are.
TEST_F(ProcessRunnerTest, FailureIsToldByWhoWordedIt)
{
    // Opening sentence for every failure that came from the engine, as long as the declaration
    // keeps the default failure text.
    const QString notDone = QStringLiteral("Obrada nije završena: čitanje ili upis u bazu podataka nije uspeo.");
    // Begins with a space because it is joined straight onto notDone. It is expected only where
    // the engine's message does not already carry its own advice.
    const QString whatToDo = QStringLiteral(" Proverite vezu sa bazom i pokrenite obradu ponovo; ako se greška ponovi, "
                                            "javite je podršci.");
    // Only a name to put into the messages; no file is opened in this test.
    const QString file = QStringLiteral("/podaci/DRVC_001.db");
    // Attaches the data layer's wording to an error that already has the raw text. The error is
    // taken by value, so each row of the table gets its own.
    const auto worded = [](data::Error e, const data::PlatformMessage &m) {
        e.setMessage(m);
        return e;
    };
    using data::messages::EngineFailure;
    using data::messages::engineFailure;
    // This and the next two are built by the same function the data layer offers, and the table
    // compares with their text. The test therefore checks how the parts are put together, not the
    // wording of these messages.
    const data::PlatformMessage locked = engineFailure(EngineFailure::Locked, file, QStringLiteral("database is locked"),
                                                       QStringLiteral("5"));
    const data::PlatformMessage lost = engineFailure(EngineFailure::ConnectionLost, QStringLiteral("db1:5432"),
                                                     QStringLiteral("server closed the connection unexpectedly"),
                                                     QStringLiteral("08006"));
    const data::PlatformMessage damaged = engineFailure(EngineFailure::Damaged, file,
                                                        QStringLiteral("database disk image is malformed"),
                                                        QStringLiteral("11"));
    // A failed text file is not an engine failure: its message follows "Obrada nije uspela: " and
    // not notDone.
    const QString notWritten = core::writeFailureMessage(QStringLiteral("/izvoz/GRLA.TXT"), core::WriteFailure::DiskFull,
                                                         QStringLiteral("No space left on device"));
    // Uses the code and the raw text of the result. With the locked error it gives "database is
    // locked" even though a longer platform message is attached.
    const std::function<QString(const data::Result &)> ownMessage = [](const data::Result &r) {
        return QString::number(r.code()) + QStringLiteral("#A ") + r.text();
    };
    // Each row pairs a declaration and an error with the exact text to show. The rows go from
    // engine failures to the work's own failures, then to declarations with their own text, and
    // last to a failedMessage function, which wins over all the others.
    const struct
    {
        const char *what;
        // The default text selects the two standard openings. Any other text is put before the
        // reason with one space, and an engine's failure then loses its advice and code: "Prenos
        // grla nije uspeo: database is locked". An empty text leaves the reason alone, and an
        // empty reason leaves no trailing space.
        QString failedText;
        // The nullptr in most rows makes an empty function, so the text is composed from
        // failedText.
        std::function<QString(const data::Result &)> failedMessage;
        // The optional third argument is the driver's own code, and it decides much of the
        // outcome. BackEndError with "1" is told as an engine failure ending in " # 1", while
        // BackEndError without one is the work's own failure. A lost connection counts as the
        // engine's even without it and then ends in " # 92".
        data::Error error;
        // Engine words stand on a line of their own after the opening. Raw text is trimmed before
        // the code is added, so "syntax error " and "1" become "syntax error # 1"; an attached
        // platform message replaces the raw text and gets no code.
        QString shown;
    } cases[] = {
        {"a statement the engine refused, in the driver's words and code",
         ui::ProcessDeclaration::defaultFailedText(), nullptr,
         data::Error(data::BackEndError, QStringLiteral("near \"SELEC\": syntax error "), QStringLiteral("1")),
         notDone + whatToDo + QStringLiteral("\nnear \"SELEC\": syntax error # 1")},
        {"a refused write whose platform message is one line", ui::ProcessDeclaration::defaultFailedText(), nullptr,
         worded(data::Error(data::DuplicateKey, QStringLiteral("UNIQUE constraint failed: GRLA.IDG"), QStringLiteral("23000")),
                data::messages::duplicateKey(QStringLiteral("GRLA"), QString())),
         notDone + whatToDo + QStringLiteral("\nZapis sa istim ključem već postoji u GRLA.")},
        {"a file another program holds: the engine layer says what to do", ui::ProcessDeclaration::defaultFailedText(),
         nullptr, worded(data::Error(data::BackEndError, QStringLiteral("database is locked"), QStringLiteral("5")), locked),
         notDone + u'\n' + locked.text},
        {"a lost connection", ui::ProcessDeclaration::defaultFailedText(), nullptr,
         worded(data::Error(data::ConnectionLost, QStringLiteral("server closed the connection unexpectedly"),
                            QStringLiteral("08006")),
                lost),
         notDone + u'\n' + lost.text},
        {"a lost connection with no state of the engine", ui::ProcessDeclaration::defaultFailedText(), nullptr,
         data::Error(data::ConnectionLost, QStringLiteral("no connection to the server")),
         notDone + whatToDo + QStringLiteral("\nno connection to the server # 92")},
        {"a damaged file", ui::ProcessDeclaration::defaultFailedText(), nullptr,
         worded(data::Error(data::DatabaseDamaged, QStringLiteral("database disk image is malformed"), QStringLiteral("11")),
                damaged),
         notDone + u'\n' + damaged.text},
        {"the work's own failure in Serbian", ui::ProcessDeclaration::defaultFailedText(), nullptr,
         data::Error(data::BackEndError, QStringLiteral("grlo 1234 nema oca u registru")),
         QStringLiteral("Obrada nije uspela: grlo 1234 nema oca u registru")},
        {"the work's own failure under a code of the data layer", ui::ProcessDeclaration::defaultFailedText(), nullptr,
         data::Error(data::TableMissing, QStringLiteral("Tabela MLEKO ne postoji.")),
         QStringLiteral("Obrada nije uspela: Tabela MLEKO ne postoji.")},
        {"a value its field cannot hold, told in the data layer's words", ui::ProcessDeclaration::defaultFailedText(),
         nullptr,
         worded(data::Error(data::ValueOutOfRange, QStringLiteral("The value of LAKT is out of range (0 do 99).")),
                data::messages::valueOutOfRange(QStringLiteral("GRL:Laktacija"), QStringLiteral("0 do 99"))),
         QStringLiteral("Obrada nije uspela: Vrednost polja GRL:Laktacija je van opsega: polje prima 0 do 99.")},
        {"a text file not written: the file, the cause and what to do", ui::ProcessDeclaration::defaultFailedText(),
         nullptr,
         worded(data::Error(data::BackEndError, QStringLiteral("No space left on device")),
                {QStringLiteral("Datoteka nije upisana"), notWritten}),
         QStringLiteral("Obrada nije uspela: ") + notWritten},
        {"a delete a relation refused, in the error manager's words", ui::ProcessDeclaration::defaultFailedText(), nullptr,
         worded(data::Error(data::RelationDeleteRefused, QStringLiteral("Related rows of VLASNICI exist in GRLA.")),
                data::messages::referentialDelete(QStringLiteral("GRLA"))),
         QStringLiteral("Obrada nije uspela: This record is referenced from the file GRLA. This record cannot be deleted "
                        "while these references exist.")},
        {"the work's own failure with no words", ui::ProcessDeclaration::defaultFailedText(), nullptr,
         data::Error(data::BackEndError, QString()), QStringLiteral("Obrada nije uspela:")},
        {"a declaration's own failure text, before an engine's failure", QStringLiteral("Prenos grla nije uspeo:"), nullptr,
         data::Error(data::BackEndError, QStringLiteral("database is locked"), QStringLiteral("5")),
         QStringLiteral("Prenos grla nije uspeo: database is locked")},
        {"a declaration's own failure text, before the data layer's words", QStringLiteral("Datoteka nije kreirana:"),
         nullptr,
         worded(data::Error(data::BackEndError, QStringLiteral("No space left on device")),
                {QStringLiteral("Datoteka nije upisana"), notWritten}),
         QStringLiteral("Datoteka nije kreirana: ") + notWritten},
        {"a declaration's own failure text alone", QStringLiteral("Greška pri upisu."), nullptr,
         data::Error(data::BackEndError, QString()), QStringLiteral("Greška pri upisu.")},
        {"no failure text: the reason alone", QString(), nullptr,
         data::Error(data::BackEndError, QStringLiteral("disk je pun")), QStringLiteral("disk je pun")},
        {"a procedure's own message of an engine's failure", ui::ProcessDeclaration::defaultFailedText(), ownMessage,
         worded(data::Error(data::BackEndError, QStringLiteral("database is locked"), QStringLiteral("5")), locked),
         QString::number(int(data::BackEndError)) + QStringLiteral("#A database is locked")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one fixture, so the message of the previous row must go before the count
        // of one is checked.
        messages.clear();
        // A fresh copy for each row, so the texts of one row cannot leak into the next.
        ui::ProcessDeclaration process = returning;
        process.failedText = c.failedText;
        process.failedMessage = c.failedMessage;
        const ui::ResponseCode response = ui::runProcess(process, [&](ui::ProcessRun &run) {
            run.count(0, 5);   // counted before the failure: not shown as done
            return data::Result(c.error);
        });
        // A failure gives the same response as a cancel. Only the message and its icon tell the
        // two apart: Error here, Exclamation for a cancel.
        EXPECT_EQ(response, ui::ResponseCode::Cancelled);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].text, c.shown);
        EXPECT_EQ(messages[0].caption, QStringLiteral("Vrati grla"));
        EXPECT_EQ(messages[0].icon, ui::MessageIcon::Error);
        // The function is called directly with the same declaration and error, so a window that
        // reports a failure without runProcess shows identical words.
        EXPECT_EQ(ui::processFailedText(process, c.error), c.shown) << "told the same where a window tells it itself";
    }
}

// The failures a real database gives a batch that runs in a transaction: a
// statement on a table that is not there, and a file that can take no more
// rows. Each is told as the work not done, with the engine's words after.
TEST_F(ProcessRunnerTest, AFailureOfTheDatabaseIsToldAsTheWorkNotDoneWithTheEngineWords)
{
    // Declared before the session so that it is destroyed after it: the connection is gone by the
    // time the folder is deleted.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    settings.setOrganisation(1);
    // Places the database in the temporary folder, so the test leaves nothing behind and starts
    // with no data of its own.
    settings.dataFolder = folder.path();
    data::Session session(uilist::dictionary(), settings);
    ASSERT_TRUE(session.connect());
    const QString notDone = QStringLiteral("Obrada nije završena: čitanje ili upis u bazu podataka nije uspeo.");

    const ui::ResponseCode missing = ui::runProcess(returning, [&](ui::ProcessRun &) {
        // The transaction hands back the failed result of the statement, and the work returns it
        // unchanged, so runProcess sees the engine's error itself.
        return data::Transaction::run(session, [&] { return data::exec(session, QStringLiteral("UPDATE NEMA SET N = 1")); });
    });
    EXPECT_EQ(missing, ui::ResponseCode::Cancelled);
    ASSERT_EQ(messages.size(), 1);
    const QString refused = messages[0].text;
    // The comparison stops at the semicolon; the complete advice is compared in the table test
    // above.
    EXPECT_TRUE(refused.startsWith(notDone + QStringLiteral(" Proverite vezu sa bazom i pokrenite obradu ponovo; ")))
        << refused.toStdString();
    // Everything after the first line break, which is where the engine's words begin.
    const QString engine = refused.section(u'\n', 1);
    EXPECT_TRUE(engine.contains(QLatin1String("no such table"))) << refused.toStdString();
    // The code at the end is the SQLSTATE for a missing table, not a number of SQLite.
    EXPECT_TRUE(engine.endsWith(QLatin1String(" # 42S02"))) << refused.toStdString();

    // The second batch is checked for exactly one message too, so the first one is removed.
    messages.clear();
    // The table is made before the limit is set, since creating it needs a page of its own.
    ASSERT_TRUE(data::exec(session, QStringLiteral("CREATE TABLE SERIJA (N INTEGER, T TEXT)")));
    // SQLite does not lower the limit below the present size of the file, so asking for 1 freezes
    // the file at the pages it has. The limit belongs to this connection, so it is set on the one
    // the batch will use.
    ASSERT_TRUE(session.connection().exec(QStringLiteral("PRAGMA max_page_count = 1")));
    const ui::ResponseCode full = ui::runProcess(returning, [&](ui::ProcessRun &run) {
        return data::Transaction::run(session, [&]() -> data::Result {
            // A file that may grow no more still takes rows into its pages' room.
            for (int i = 0; i < 100000; ++i) {
                // 200 characters a row use up the free room after a small number of rows, long
                // before the loop's bound. The first refused insert leaves the lambda with its
                // error, which also makes the transaction fail.
                if (const data::Result r = data::exec(session, QStringLiteral("INSERT INTO SERIJA (N, T) VALUES (:n, :t)"),
                                                      {{QStringLiteral("n"), i}, {QStringLiteral("t"), QString(200, u'x')}});
                    !r)
                    return r;
                // Counted only after a successful insert. The counts are still not told, since the
                // run ends as a failure.
                run.count(0);
            }
            // Would mean that all the rows fitted; the run would end as Completed and the test
            // would fail.
            return {};
        });
    });
    EXPECT_EQ(full, ui::ResponseCode::Cancelled);
    ASSERT_EQ(messages.size(), 1);
    const QString said = messages[0].text;
    // The line break follows notDone directly, without the general advice, because the message for
    // a full disk says what to do itself.
    EXPECT_TRUE(said.startsWith(notDone + QStringLiteral("\nBaza podataka \""))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("disk je pun. Ništa nije upisano. Oslobodite prostor na disku, pa pokušajte "
                                             "ponovo.\n")))
        << said.toStdString();
    // SQLite's own words are kept after the Serbian explanation.
    EXPECT_TRUE(said.contains(QLatin1String("database or disk is full"))) << said.toStdString();
    // Some rows were accepted before the file was full, so zero shows a rollback and not merely a
    // first insert that failed.
    EXPECT_EQ(data::scalar(session, QStringLiteral("SELECT COUNT(*) FROM SERIJA")).toInt(), 0)
        << "what the batch wrote in its transaction is undone";
}

TEST_F(ProcessRunnerTest, AProcedureCanTellAFailureItsOwnWay)
{
    ui::ProcessDeclaration process = returning;
    // Once this function is set, its result is the whole message: neither the standard opening nor
    // failedText is put before it.
    process.failedMessage = [](const data::Result &r) { return QString::number(r.code()) + QStringLiteral("#A ") + r.text(); };
    // The icon is chosen apart from the text. Without this line a failure shows the Error icon, as
    // in the table test.
    process.failedIcon = ui::MessageIcon::Exclamation;
    const ui::ResponseCode response = ui::runProcess(process, [](ui::ProcessRun &) {
        return data::Result(data::Error(data::BackEndError, QStringLiteral("tabela je zaključana")));
    });
    EXPECT_EQ(response, ui::ResponseCode::Cancelled);
    ASSERT_EQ(messages.size(), 1);
    // The number is taken from the enumeration, so the test holds if the value of the code
    // changes.
    EXPECT_EQ(messages[0].text, QString::number(int(data::BackEndError)) + QStringLiteral("#A tabela je zaključana"));
    EXPECT_EQ(messages[0].icon, ui::MessageIcon::Exclamation);
}

TEST_F(ProcessRunnerTest, AnEmptyTextShowsNoMessage)
{
    ui::ProcessDeclaration quiet = returning;
    // Only the text for success is cleared; the caption and the procedure stay as declared.
    quiet.doneText.clear();
    // The response does not depend on a message being shown: the run is Completed either way.
    EXPECT_EQ(ui::runProcess(quiet, [](ui::ProcessRun &) { return data::Result(); }), ui::ResponseCode::Completed);
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
