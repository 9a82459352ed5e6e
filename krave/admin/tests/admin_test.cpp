// The exclude-from-extract mark, the password of the database login and the
// administrative windows as the menu starts them.
#include "admintestsupport.h"

#include "krave/admin/extractmark.h"
#include "common/admin/passwordchange.h"
#include "common/frame/profile.h"
#include "krave/admin/kraveadminprocedures.h"
#include "families/cattle/dictionary/schemasteps.h"

#include "platform/data/connection.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

namespace {

using admintest::EngineTest;

// Cases for the procedures as the registry starts them, run for the engines of ADMIN_ENGINES. A
// procedure gets a session from newSession(), while the test reads and prepares tables through the
// fixture's own, so results are checked from outside the procedure.
class AdminTest : public EngineTest
{
protected:
    // Four animals that tell the two conditions apart: A1 is culled and marked, A2 (empty status)
    // and A3 (status Ž) are marked and not culled, A4 is culled and unmarked. Clearing may
    // therefore change A2 and A3 only.
    void animals()
    {
        createTable("GRLA");
        const QString sql = QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA, STATUS, FLAG2) VALUES (:i, :v, :s, :f)");
        exec(sql, {{"i", "A1"}, {"v", "0001"}, {"s", "I"}, {"f", 1}});   // culled: keeps the mark
        exec(sql, {{"i", "A2"}, {"v", "0001"}, {"s", ""}, {"f", 1}});
        exec(sql, {{"i", "A3"}, {"v", "0001"}, {"s", QStringLiteral("Ž")}, {"f", 1}});
        exec(sql, {{"i", "A4"}, {"v", "0001"}, {"s", "I"}, {"f", 0}});
    }
    // One text per animal with the columns joined by '|', such as "A1|1". The fixed order lets
    // tests take A1 at index 0 and A2 at index 1.
    QStringList marks() { return rows(QStringLiteral("SELECT IDG, FLAG2 FROM {GRLA} ORDER BY IDG")); }

    // Starts a registered procedure as another window calls it, with `drive`
    // run once its window is up.
    ui::ResponseCode call(const QString &name, std::function<void(QWidget *)> drive = {})
    {
        ui::ProcedureRegistry registry;
        krave::registerAdminProcedures(registry);
        // The conversion and migration windows run what the profile carries.
        common::Profile profile = common::profile();
        // The current profile is copied, extended and set back; it stays set after the call, as
        // nothing here restores the earlier one.
        krave::addAdministration(profile);
        common::setProfile(profile);
        QWidget caller;
        caller.show();
        ui::ProcedureCall c;
        c.name = name;
        c.session = std::shared_ptr<data::Session>(newSession());
        c.caller = &caller;
        // The entry blocks in its window's event loop, so the timer must be set before it: it
        // fires inside that loop, when the window is the active modal widget. If no window opens,
        // `drive` may be handed null.
        if (drive)
            QTimer::singleShot(0, [drive] { drive(QApplication::activeModalWidget()); });
        // `name` must be a registered one, as the result of find() is used without a check.
        return registry.find(name)->entry(c);
    }
};

TEST_P(AdminTest, ClearsTheMarkOfAnimalsNotCulled)
{
    animals();
    // Starts at -1 so that an output left unset cannot pass for a count.
    int cleared = -1;
    ASSERT_TRUE(krave::clearExtractMark(*session, &cleared));
    // Only A2 and A3 count: A1 keeps its mark, and A4, at 0 in the list below, was 0 from the
    // start.
    EXPECT_EQ(cleared, 2);
    EXPECT_EQ(marks(), (QStringList{QStringLiteral("A1|1"), QStringLiteral("A2|0"), QStringLiteral("A3|0"),
                                    QStringLiteral("A4|0")}));
}

// One recorder spans four runs: declined, accepted, started without the administrator's right, and
// refused by the database. The runs build on each other's rows and messages, so their order
// matters.
TEST_P(AdminTest, ClearMarkProcedureAsksFirstAndIsForAdministrators)
{
    animals();
    ui::AppState state;
    ui::MessageRecorder recorder(2);   // "Ne"
    ui::Login admin;
    admin.administrator = true;
    state.setLogin(admin);
    EXPECT_EQ(call(QStringLiteral("UkloniOznakuIzvoda")), ui::ResponseCode::Cancelled);
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("Ukloni oznaku izbaci sa izvoda za sva grla?"));
    EXPECT_EQ(recorder.messages()[0].caption, QStringLiteral("IZBACI SA IZVODA"));
    // The default is button 2, the same "Ne" the recorder answers with, so confirming without
    // reading clears nothing.
    EXPECT_EQ(recorder.messages()[0].defaultButton, 2);
    // After "Ne" the mark of A2, which "Da" would clear, must still be there.
    EXPECT_EQ(marks()[1], QStringLiteral("A2|1"));

    recorder.setAnswer(1);   // "Da"
    EXPECT_EQ(call(QStringLiteral("UkloniOznakuIzvoda")), ui::ResponseCode::Completed);
    EXPECT_EQ(marks()[1], QStringLiteral("A2|0"));
    EXPECT_EQ(marks()[0], QStringLiteral("A1|1"));

    // The recorder still answers "Da", so the Cancelled below comes from the missing right and not
    // from the question.
    state.setLogin(ui::Login{});
    // All marks are set again, so that A2 at 1 afterwards shows that the refused run wrote
    // nothing; it was 0 after the run before.
    exec(QStringLiteral("UPDATE {GRLA} SET FLAG2 = 1"));
    EXPECT_EQ(call(QStringLiteral("UkloniOznakuIzvoda")), ui::ResponseCode::Cancelled);
    EXPECT_EQ(marks()[1], QStringLiteral("A2|1"));

    // A statement the database refuses is told in Serbian, the driver's code, "#A " and its text after.
    state.setLogin(admin);
    exec(QStringLiteral("DROP TABLE {GRLA}"));
    // The table is made again without FLAG2, the column the clearing sets, so the statement itself
    // fails in the database.
    createOldTable("GRLA", {"FLAG2"});
    // The count is kept here because the run must add exactly two messages: the question, then the
    // failure.
    const qsizetype shown = recorder.messages().size();
    call(QStringLiteral("UkloniOznakuIzvoda"));
    ASSERT_EQ(recorder.messages().size(), shown + 2);
    const QString told = recorder.messages().last().text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Oznaka nije uklonjena ni kod jednog grla: izmena nije upisana. "
                                               "Pokušajte ponovo, a ako se poruka ponovi, javite se onome ko održava "
                                               "bazu podataka.\n")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("#A "))) << told.toStdString();
}

TEST_P(AdminTest, SchemaConversionWindowShowsAndAppliesTheSteps)
{
    // A GRLA table without OTK leaves one of the steps real work to do, which is what makes the
    // window report a changed table.
    createOldTable("GRLA", {"OTK"});
    ui::AppState state;
    ui::Login admin;
    admin.administrator = true;
    state.setLogin(admin);
    ui::MessageRecorder recorder;
    QString before;
    EXPECT_EQ(call(QStringLiteral("ZZZErrorcode47"),
                   [&before](QWidget *w) {
                       // An ASSERT in a callback leaves only the callback, not the test; it keeps
                       // the lines after it from using a null window.
                       ASSERT_TRUE(w);
                       EXPECT_EQ(w->windowTitle(), QStringLiteral("ERRORCODE 47"));
                       // The list is read before the click, because OK applies the steps and the
                       // text is to show them still waiting.
                       before = w->findChild<QPlainTextEdit *>(QStringLiteral("KORACI"))->toPlainText();
                       w->findChild<QPushButton *>(QStringLiteral("OK"))->click();
                   }),
              ui::ResponseCode::Completed);
    EXPECT_TRUE(before.contains(QStringLiteral("3.1.23 OSEMEN, GRLA  čeka")));
    ASSERT_EQ(recorder.messages().size(), 1);
    // The step names two tables, OSEMEN and GRLA; GRLA is the second, hence number 2 of 2.
    EXPECT_EQ(recorder.messages()[0].text, krave::conversionMessage(QStringLiteral("GRLA"), 2, 2));

    // Run again: nothing pending; the window lists the steps as applied.
    QString after;
    EXPECT_EQ(call(QStringLiteral("ZZZErrorcode47"),
                   [&after](QWidget *w) {
                       after = w->findChild<QPlainTextEdit *>(QStringLiteral("KORACI"))->toPlainText();
                       w->findChild<QPushButton *>(QStringLiteral("OK"))->click();
                   }),
              ui::ResponseCode::Completed);
    // The first run recorded the steps, so none may be shown as waiting when the window opens
    // again.
    EXPECT_FALSE(after.contains(QStringLiteral("čeka")));
    EXPECT_TRUE(after.contains(krave::conversionMessage(QStringLiteral("GRLA"), 2, 2)));
    // The recorder counts on from the first run: one message for the changed table, one now.
    ASSERT_EQ(recorder.messages().size(), 2);
    // With nothing left to apply, the window does not close in silence but asks the user to check
    // the program's version.
    EXPECT_EQ(recorder.messages()[1].text, QStringLiteral("Proverite da li koristite poslednju verziju programa"));

    // A version typed runs its step again: an owners' table that lost the
    // columns of 2.4.33 gets them back, though every step is recorded.
    createOldTable("VLASNICI", {"DATUMRASKIDA", "RAZLOGRASKIDA"});
    EXPECT_EQ(call(QStringLiteral("ZZZErrorcode47"),
                   [](QWidget *w) {
                       EXPECT_TRUE(w->findChild<QLabel *>() != nullptr);
                       // Typing a version is what sets this run apart from the one before: with
                       // the steps recorded, OK alone would change no table.
                       w->findChild<QLineEdit *>(QStringLiteral("VERZIJA"))->setText(QStringLiteral("2.4.33"));
                       w->findChild<QPushButton *>(QStringLiteral("OK"))->click();
                   }),
              ui::ResponseCode::Completed);
    ASSERT_EQ(recorder.messages().size(), 3);
    // VLASNICI is the first of the two tables this step names, hence 1 of 2.
    EXPECT_EQ(recorder.messages()[2].text, krave::conversionMessage(QStringLiteral("VLASNICI"), 1, 2));
    // No step belongs to 3.1.29, so the list is empty, while 3.1.25 lies between 3.1.23 and 3.1.27
    // and gives steps 15 and 16 in spite of its trailing blank.
    EXPECT_EQ(krave::stepsOfVersion(QStringLiteral("3.1.29")), QList<int>());
    EXPECT_EQ(krave::stepsOfVersion(QStringLiteral("3.1.25 ")), (QList<int>{15, 16}));
}

// The entry edits the program's version itself: the window opens showing it,
// OK leaves what was typed (trailing blanks too) as the program's version for
// the rest of the run, and the next opening shows that; Cancel changes nothing.
TEST_P(AdminTest, TheVersionTypedBecomesTheProgramsVersion)
{
    ui::AppState state;
    state.setVersion(QStringLiteral("3.1.29"));
    ui::Login admin;
    admin.administrator = true;
    state.setLogin(admin);
    ui::MessageRecorder recorder;
    // The rows depend on their order: `shown` is the version the row before left, the first
    // starting from the 3.1.29 set above. In the second row 2.1.31 is typed but cancelled, so
    // "2.4.33 " stays and is what the third row sees.
    const struct { const char *typed; const char *button; const char *shown; const char *after; } cases[] = {
        {"2.4.33 ", "OK", "3.1.29", "2.4.33 "},
        {"2.1.31", "Cancel", "2.4.33 ", "2.4.33 "},
        {"3.1.29", "OK", "2.4.33 ", "3.1.29"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.button);
        QString shown;
        call(QStringLiteral("ZZZErrorcode47"), [&](QWidget *w) {
            ASSERT_TRUE(w);
            auto *version = w->findChild<QLineEdit *>(QStringLiteral("VERZIJA"));
            // Taken before setText() overwrites it: this is the version the window opened with.
            shown = version->text();
            version->setText(QLatin1String(c.typed));
            w->findChild<QPushButton *>(QLatin1String(c.button))->click();
        });
        // The comparison is exact, so "2.4.33 " must come back with its blank, although
        // stepsOfVersion ignores it when it looks for steps.
        EXPECT_EQ(shown, QLatin1String(c.shown));
        EXPECT_EQ(state.version(), QLatin1String(c.after));
    }
}

// A record of the steps that cannot be read is told above the steps, in
// Serbian with what to do, the engine's words after.
TEST_P(AdminTest, AStepRecordThatCannotBeReadIsTold)
{
    // The session must be connected first, as the connection is asked for the full name of the
    // record's table.
    ASSERT_TRUE(session->connect());
    const QString record = session->connection().tableName(QStringLiteral("VezaSQL"), QStringLiteral("HB_SCHEMA"));
    // The record's table exists but has only a column X, so reading it fails over a column it
    // lacks. This is a failure to read, unlike a database in which no step was recorded yet.
    exec(QStringLiteral("CREATE TABLE %1 (X INTEGER)").arg(record));
    ui::AppState state;
    ui::Login admin;
    admin.administrator = true;
    state.setLogin(admin);
    ui::MessageRecorder recorder;
    QStringList shown;
    call(QStringLiteral("ZZZErrorcode47"), [&shown](QWidget *w) {
        ASSERT_TRUE(w);
        shown = w->findChild<QPlainTextEdit *>(QStringLiteral("KORACI"))->toPlainText().split(u'\n');
        // Cancel, so that the steps listed as waiting are not run against this database.
        w->findChild<QPushButton *>(QStringLiteral("Cancel"))->click();
    });
    // The advice, the engine's words and at least one step; the check also guards the at(0) and
    // last() below.
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown.at(0), QString::fromUtf8("Nije pročitano koji su koraci već izvršeni, pa su svi prikazani kao da "
                                             "čekaju. Zatvorite prozor i otvorite ga ponovo, a ako se poruka ponovi, "
                                             "javite se onome ko održava bazu podataka."));
    EXPECT_TRUE(shown.join(u'\n').contains(QStringLiteral("STEP"), Qt::CaseInsensitive)) << "the engine's words";
    // The steps are still listed after the failure, and the last one counts as not yet run.
    EXPECT_TRUE(shown.last().endsWith(QString::fromUtf8("čeka")));
}

// Started by anybody but an administrator (the menu item aside), the window
// refuses to open and applies nothing.
TEST_P(AdminTest, SchemaConversionRefusesOtherUsers)
{
    createOldTable("GRLA", {"OTK"});
    ui::AppState state;
    ui::MessageRecorder recorder;
    // First a login with nothing set, then a confirmed user who lacks only the administrator's
    // right: being logged in is not enough.
    for (const bool loggedIn : {false, true}) {
        ui::Login user;
        if (loggedIn) {
            user.user = QStringLiteral("7");
            user.confirmed = true;
        }
        state.setLogin(user);
        bool opened = false;
        EXPECT_EQ(call(QStringLiteral("ZZZErrorcode47"),
                       [&opened](QWidget *w) {
                           // After a refusal the active modal widget may be null or some other
                           // window, so the title decides. If the window did open, OK would run
                           // the steps, and the recorded version at the end would show it too.
                           if (w && w->windowTitle() == QStringLiteral("ERRORCODE 47")) {
                               opened = true;
                               w->findChild<QPushButton *>(QStringLiteral("OK"))->click();
                           }
                       }),
                  ui::ResponseCode::Cancelled);
        EXPECT_FALSE(opened);
        // The migration of the old program's files is for administrators too.
        EXPECT_EQ(call(QStringLiteral("PreuzmiStariProgram")), ui::ResponseCode::Cancelled);
    }
    // Two logins with two procedures each make four refusals, and no other message may appear.
    ASSERT_EQ(recorder.messages().size(), 4);
    for (const ui::MessageRequest &m : recorder.messages())
        EXPECT_EQ(m.text, QStringLiteral("Nemate pravo pristupa podacima!"));
    // -1 tells an output that was never set from the 0 of a database with no step recorded.
    int version = -1;
    ASSERT_TRUE(krave::schemaUpgrade().recordedVersion(*session, &version));
    EXPECT_EQ(version, 0);
}

// The migration window: its folder, the picker, OK as its icon with its tip, and "&Cancel".
TEST_P(AdminTest, MigrationWindowShowsItsButtons)
{
    ui::AppState state;
    ui::Login admin;
    admin.administrator = true;
    state.setLogin(admin);
    // Cancelled is also what a refused procedure returns, so this flag is needed to prove that the
    // window opened and its checks ran.
    bool opened = false;
    EXPECT_EQ(call(QStringLiteral("PreuzmiStariProgram"),
                   [&opened](QWidget *w) {
                       ASSERT_TRUE(w);
                       opened = true;
                       EXPECT_EQ(w->windowTitle(), QStringLiteral("Preuzimanje podataka iz starog programa"));
                       EXPECT_TRUE(w->findChild<QLineEdit *>(QStringLiteral("BACKUPPATH")));
                       auto *ok = w->findChild<QPushButton *>(QStringLiteral("OK"));
                       ASSERT_TRUE(ok);
                       EXPECT_EQ(ok->text(), QString());
                       EXPECT_FALSE(ok->icon().isNull());
                       EXPECT_EQ(ok->toolTip(), QStringLiteral("Accept operation"));
                       auto *cancel = w->findChild<QPushButton *>(QStringLiteral("Cancel"));
                       ASSERT_TRUE(cancel);
                       EXPECT_EQ(cancel->text(), QStringLiteral("&Cancel"));
                       // Closes the window; without it the entry would stay in the window's event
                       // loop and call() would not return.
                       cancel->click();
                   }),
              ui::ResponseCode::Cancelled);
    EXPECT_TRUE(opened);
}

TEST_P(AdminTest, PasswordWindowOnTheEmbeddedDatabaseHasNothingToChange)
{
    // The engine run against PostgreSQL does have a login password to change, which
    // LoginPasswordTest covers.
    if (isPostgres())
        GTEST_SKIP() << "the embedded database only";
    ui::MessageRecorder recorder;
    // No `drive` is passed, so nothing would close a window: the procedure has to end by its
    // message alone.
    EXPECT_EQ(call(QStringLiteral("PromenaLozinke")), ui::ResponseCode::Cancelled);
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_TRUE(recorder.messages()[0].text.contains(QStringLiteral("nema lozinke baze za promenu")));
}

TEST(PasswordLoginName, TakesThePartBeforeAnAtSign)
{
    // The at sign counts from the second character on and only within the first 20. In "@marko" it
    // is at index 0 and the name stays whole. After a to u it is at index 21, so the first 20
    // characters are taken; after a to s it is at index 19 and the name ends there. Trailing
    // blanks go in any case, as with "petar   ".
    const std::pair<const char *, const char *> cases[] = {
        {"marko@farma", "marko"},
        {"@marko", "@marko"},
        {"m@x", "m"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqrstu@x", "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqrs@x", "abcdefghijklmnopqrs"},
        {"petar   ", "petar"},
    };
    for (const auto &[login, name] : cases)
        EXPECT_EQ(common::passwordLoginName(QString::fromLatin1(login)), QString::fromLatin1(name)) << login;
}

// A throwaway login on the test server, dropped afterwards.
class LoginPasswordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString url = qEnvironmentVariable("HERDBOOK_PG_URL");
        // Without a server the tests are skipped before `admin` is made.
        if (url.isEmpty())
            GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
        settings = data::ConnectionSettings::fromPostgresUrl(url);
        admin = std::make_unique<data::Connection>(settings, QStringLiteral("krave_admin_pw_test"));
        ASSERT_TRUE(admin->open());
        // A role left by an interrupted run under the same process id would make CREATE ROLE fail.
        exec(QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(kRoleQuoted));
        // The quote is doubled for SQL only: the password is staro'1, as the tests type it.
        exec(QStringLiteral("CREATE ROLE \"%1\" LOGIN PASSWORD 'staro''1'").arg(kRoleQuoted));
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp skipped, and `admin` is null then.
        if (admin)
            exec(QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(kRoleQuoted));
        // The connection is released only after the DROP, which needs it.
        admin.reset();
    }
    // A failing statement is recorded as a fatal failure, but the ASSERT returns from this helper
    // only, so its caller goes on.
    void exec(const QString &sql) { ASSERT_TRUE(admin->exec(sql)) << sql.toStdString(); }

    // Asks the server by opening a new connection as kRole, so the answer reflects the password in
    // force at that moment and not a connection opened earlier.
    bool canLogIn(const QString &password)
    {
        const QString name = QStringLiteral("krave_admin_pw_probe");
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setHostName(settings.host);
            db.setPort(settings.port);
            db.setDatabaseName(settings.serverDatabase);
            db.setUserName(kRole);
            db.setPassword(password);
            ok = db.open();
            db.close();
        }
        // Called after the inner block has ended: Qt wants no QSqlDatabase object of that name
        // alive when the connection is removed.
        QSqlDatabase::removeDatabase(name);
        return ok;
    }

    // A name that needs quoting (a quote, a bracket, a blank, a capital), within the
    // 20 characters of a login name; one per test process, as tests run side by side.
    const QString kRole = QStringLiteral("Kt ]\"L%1").arg(QCoreApplication::applicationPid());
    // For use between double quotes in the role statements; where the name is passed as data,
    // kRole is used. It must stay below kRole, since members are initialised in the order they are
    // declared.
    const QString kRoleQuoted = QString(kRole).replace(QLatin1Char('"'), QLatin1String("\"\""));
    data::ConnectionSettings settings;
    std::unique_ptr<data::Connection> admin;
};

TEST_F(LoginPasswordTest, ChangesThePasswordAfterCheckingTheOldOne)
{
    // Shows that the role works before anything is changed, so that later results can be put down
    // to the change.
    ASSERT_TRUE(canLogIn(QStringLiteral("staro'1")));
    // A quote, a comment sign and a backslash: the password arrives whole only if it is quoted as
    // a literal, and the login below with the same text proves it did.
    const QString fresh = QStringLiteral("novo'; DROP ROLE x; --\\");

    // A wrong old password changes nothing and tells the server's reason.
    const data::Result wrong = common::changeLoginPassword(settings, kRole, QStringLiteral("pogrešno"), fresh);
    ASSERT_FALSE(wrong);
    EXPECT_FALSE(wrong.text().isEmpty());
    EXPECT_TRUE(common::passwordErrorMessage(wrong.error())
                    .startsWith(QStringLiteral("Lozinka nije promenjena i ostaje ista. Proverite staru lozinku i da "
                                               "li nova ispunjava pravila servera, pa pokušajte ponovo.\n90#")))
        << common::passwordErrorMessage(wrong.error()).toStdString();
    EXPECT_TRUE(canLogIn(QStringLiteral("staro'1")));

    const data::Result r = common::changeLoginPassword(settings, kRole, QStringLiteral("staro'1"), fresh);
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_TRUE(canLogIn(fresh));
    // The old password must fail too, since a server that accepts everybody would pass the check
    // before this one.
    EXPECT_FALSE(canLogIn(QStringLiteral("staro'1")));
}

TEST_F(LoginPasswordTest, WindowConfirmsTheNewPasswordThenChangesIt)
{
    ui::ProcedureRegistry registry;
    krave::registerAdminProcedures(registry);
    ui::MessageRecorder recorder;
    data::ConnectionSettings login = settings;
    // The part from the at sign on belongs to the connection, not to the role; the window has to
    // take it off, or the server would know no such login.
    login.user = kRole + QStringLiteral("@server");
    login.password = QStringLiteral("staro'1");
    // Does what AdminTest::call does, but with a session whose settings carry the throwaway role
    // and its password.
    auto start = [&](std::function<void(QWidget *)> drive) {
        QWidget caller;
        caller.show();
        ui::ProcedureCall c;
        c.name = QStringLiteral("PromenaLozinke");
        c.session = std::make_shared<data::Session>(krave::dictionary(), login);
        c.caller = &caller;
        QTimer::singleShot(0, [drive] { drive(QApplication::activeModalWidget()); });
        return registry.find(c.name)->entry(c);
    };
    // Besides typing, it checks that the entry exists and hides its text, so this is tested for
    // the three password entries wherever they are filled.
    auto type = [](QWidget *w, const char *entry, const QString &text) {
        auto *e = w->findChild<QLineEdit *>(QString::fromLatin1(entry));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->echoMode(), QLineEdit::Password);
        e->setText(text);
    };

    // Differing repetitions empty both entries and keep the window; blanks at the end do not count.
    EXPECT_EQ(start([&](QWidget *w) {
                  ASSERT_TRUE(w);
                  EXPECT_EQ(w->windowTitle(), QStringLiteral("PROMENA LOZINKE"));
                  EXPECT_EQ(w->findChild<QPushButton *>(QStringLiteral("OK"))->text(), QStringLiteral("&OK"));
                  type(w, "STARALOZINKA", QStringLiteral("staro'1"));
                  type(w, "NOVALOZINKA", QStringLiteral("novo1"));
                  type(w, "POTVRDALOZINKE", QStringLiteral("novo2"));
                  w->findChild<QPushButton *>(QStringLiteral("OK"))->click();
                  // The click is handled before click() returns, so the emptied entry can be read
                  // at once.
                  EXPECT_TRUE(w->findChild<QLineEdit *>(QStringLiteral("NOVALOZINKA"))->text().isEmpty());
                  EXPECT_TRUE(w->isVisible());
                  // Only the new password and its repetition are typed again; the old one stays in
                  // its entry.
                  type(w, "NOVALOZINKA", QStringLiteral("novo1"));
                  type(w, "POTVRDALOZINKE", QStringLiteral("novo1  "));
                  w->findChild<QPushButton *>(QStringLiteral("OK"))->click();
              }),
              ui::ResponseCode::Completed);
    // One window, two messages: the failed repetition, then the success.
    ASSERT_EQ(recorder.messages().size(), 2);
    EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("Niste uspešno potvrdili lozinku"));
    EXPECT_EQ(recorder.messages()[1].text, QStringLiteral("Lozinka je promenjena."));
    // The blanks typed in the repetition are not part of the password: it is novo1 that logs in.
    EXPECT_TRUE(canLogIn(QStringLiteral("novo1")));

    // A wrong old password: the server's refusal, told with what to check, the password as it was.
    EXPECT_EQ(start([&](QWidget *w) {
                  type(w, "STARALOZINKA", QStringLiteral("pogrešna"));
                  type(w, "NOVALOZINKA", QStringLiteral("novo2"));
                  type(w, "POTVRDALOZINKE", QStringLiteral("novo2"));
                  w->findChild<QPushButton *>(QStringLiteral("OK"))->click();
              }),
              ui::ResponseCode::Completed);
    // The window returned Completed although the server refused, so the response tells only that
    // the window ended by OK; the message tells whether the password changed.
    ASSERT_EQ(recorder.messages().size(), 3);
    EXPECT_TRUE(recorder.messages()[2].text.startsWith(
        QStringLiteral("Lozinka nije promenjena i ostaje ista. Proverite staru lozinku i da li nova ispunjava pravila "
                       "servera, pa pokušajte ponovo.\n90#")))
        << recorder.messages()[2].text.toStdString();
    EXPECT_TRUE(canLogIn(QStringLiteral("novo1")));

    // All three empty: nothing is sent.
    EXPECT_EQ(start([&](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("OK"))->click(); }),
              ui::ResponseCode::Completed);
    ASSERT_EQ(recorder.messages().size(), 4);
    EXPECT_EQ(recorder.messages()[3].text, QStringLiteral("Lozinka nije promenjena, niste uneli novu lozinku!"));
    EXPECT_TRUE(canLogIn(QStringLiteral("novo1")));
}

TEST(LoginPassword, EmbeddedDatabaseHasNoLogin)
{
    // The entry "local" selects the embedded database, so this test needs no server.
    const data::ConnectionSettings local = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    EXPECT_FALSE(common::hasDatabaseLogin(local));
    // Login and passwords are arbitrary here, as the call has to fail whatever they are.
    EXPECT_FALSE(common::changeLoginPassword(local, QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("b")));
}

// Only the cases of AdminTest are repeated by engine; the login name and login password tests run
// once.
INSTANTIATE_TEST_SUITE_P(Engines, AdminTest, ADMIN_ENGINES);

} // namespace
