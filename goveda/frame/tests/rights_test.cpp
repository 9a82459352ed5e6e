// Goveda's administrative items as the menu starts them on the embedded
// database: the assistants' rights (kept as data: nobody logs in), the
// password change, the prints that are not defined and the remote help.

#include "govedafixture.h"

#include "goveda/frame/govedaoldfiles.h"

#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/frame/main.h"
#include "common/frame/passwordhash.h"
#include "common/frame/remotehelp.h"
#include "platform/core/inifile.h"
#include "platform/core/installationsettings.h"

#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/frame.h"
#include "platform/ui/tests/support/codelistdriver.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>
#include <QtTest/QTest>

namespace {

// Drives administrative windows and procedures of the program as a user would and checks both the
// screen and the stored rows. Tests that need the frame call start(), which answers the login
// window, and then open windows through menu actions; others call the registry's entries directly.
// A handler for a form is registered with onWindow before the click or call that opens that form,
// and its results come back through captured locals. Stored rows are read through a separate local
// session, so the checks do not depend on what a window holds.
QPushButton *buttonOf(QWidget *window, const char *text)
{
    // The whole caption must match, with its ampersand: "&OK" finds the button, "OK" would not.
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->text() == QLatin1String(text))
            return b;
    ADD_FAILURE() << "no button " << text;
    return nullptr;
}

// Reads the text as the list displays it, not the stored value: the assistant with code 4 reads
// "004" in column 0.
QString cellOf(const QTableView *table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

// Building the fixture does not start the program. A test that needs the frame calls start()
// itself, while the tests of placeholders and remote help work on the registry alone.
class GovedaRights : public GovedaShell
{
protected:
    void SetUp() override
    {
        GovedaShell::SetUp();
        // The services are shared by the whole process, so they are reset before each test. The
        // updater stub is set after that, on the fresh services; it launches nothing and answers
        // false.
        common::resetServices();
        common::services().startUpdater = [] { return false; };
    }

    // Starts the program anew with the connection offered in the login window. ASSERT_EQ leaves
    // only this helper when the start fails; the calling test goes on to its own checks.
    void start()
    {
        closeWindows();
        // Must be registered before main->start(), since the login window appears during that call
        // and somebody has to press its button.
        onWindow(QStringLiteral("LoginSQL"),
                 [](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("connect"))->click(); });
        main = std::make_unique<common::Main>(goveda::profile(), registry);
        main->setShowSplash(false);
        ASSERT_EQ(main->start(), common::Main::Outcome::Opened);
    }

    // Gives the assistants as "code|name|admin|read-only", for example "9|Šošić Žika|0|1". The
    // rows follow the key on the code, not the order in which they were inserted, and an empty
    // table gives an empty list.
    QStringList assistants()
    {
        auto session = localSession();
        data::TableAccess &a = session->access<goveda::Asist>();
        EXPECT_TRUE(a.open());
        QStringList out;
        // A Result converts to false when there is no further row, which ends the walk.
        for (data::Result r = a.first(goveda::Asist::Key::Po_ShAsist); r; r = a.next()) {
            const goveda::Asist &row = session->record<goveda::Asist>();
            out << QStringLiteral("%1|%2|%3|%4").arg(row.SHASIST).arg(row.NAZIV).arg(row.ADMIN).arg(row.READONLY);
        }
        return out;
    }

    QString storedPassword(int code)
    {
        auto session = localSession();
        data::TableAccess &a = session->access<goveda::Asist>();
        EXPECT_TRUE(a.open());
        // The key field is put into the record buffer first: fetch looks up the row by what the
        // buffer holds for that key, then the other fields are read from the same buffer.
        session->record<goveda::Asist>().SHASIST = qint16(code);
        EXPECT_TRUE(a.fetch(goveda::Asist::Key::Po_ShAsist));
        return session->record<goveda::Asist>().LOZINKA;
    }

    // Fills the form UpdatePrava as the user would and presses OK (and Cancel
    // after a refusal, which keeps the form open).
    void typeAssistant(const QString &code, const QString &name, const QString &password, bool readOnly = false)
    {
        // Captures by value, because the handler runs when the form opens, after typeAssistant has
        // returned. The caller must click insert next, or the handler stays waiting.
        onWindow(QStringLiteral("UpdatePrava"), [=](QWidget *w) {
            w->findChild<QLineEdit *>(QStringLiteral("SHASIST"))->setText(code);
            w->findChild<QLineEdit *>(QStringLiteral("NAZIV"))->setText(name);
            w->findChild<QLineEdit *>(QStringLiteral("LOZINKA"))->setText(password);
            w->findChild<QCheckBox *>(QStringLiteral("READONLY"))->setChecked(readOnly);
            buttonOf(w, "&OK")->click();
            // A form still visible after OK was refused; Cancel closes it so that the handler
            // leaves no open form behind.
            if (w->isVisible())
                buttonOf(w, "&Cancel")->click();
        });
    }

    // The action and the window it opens carry the same name. The result is null if no such window
    // stands in the frame, which the tests check before using it.
    QWidget *openRights()
    {
        main->frame()->action(QStringLiteral("PravaAsistenata"))->trigger();
        return main->frame()->findChild<QWidget *>(QStringLiteral("PravaAsistenata"));
    }
};

TEST_F(GovedaRights, AssistantsRightsAreKeptAsDataWithHashedPasswords)
{
    start();
    QWidget *rights = openRights();
    ASSERT_TRUE(rights);
    EXPECT_EQ(rights->windowTitle(), QStringLiteral("ASISTENTI"));
    auto *table = rights->findChild<QTableView *>(QStringLiteral("list"));
    auto *insert = rights->findChild<QPushButton *>(QStringLiteral("insert"));

    // The password contains a comma, a double quote and an apostrophe, characters that careless
    // quoting on the way to the table would damage.
    typeAssistant(QStringLiteral("9"), u8("Šošić Žika"), u8("a,b\"c'"), true);
    insert->click();
    typeAssistant(QStringLiteral("4"), u8("Šošić Žika"), u8("a,b\"c'"));   // the same name: allowed
    insert->click();
    // Taken after the two accepted inserts, so the difference of one belongs to the refused code
    // alone.
    const qsizetype before = messages.messages().size();
    typeAssistant(QStringLiteral("9"), u8("Drugi"), QString());            // the same code: refused
    insert->click();
    EXPECT_EQ(messages.messages().size(), before + 1);
    // Code 4 was inserted second but comes first by key, and "Drugi" is absent because its code 9
    // was already taken.
    EXPECT_EQ(assistants(), (QStringList{u8("4|Šošić Žika|0|0"), u8("9|Šošić Žika|0|1")}));
    ASSERT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(cellOf(table, 0, 0), QStringLiteral("004"));

    // Equal passwords, different hashes, each verifying; neither is the password.
    const QString first = storedPassword(9);
    // Both assistants were given the same password, so different stored values show that the hash
    // does not depend on the password alone.
    const QString second = storedPassword(4);
    EXPECT_NE(first, second);
    for (const QString &stored : {first, second}) {
        EXPECT_TRUE(common::isHashedPassword(stored));
        EXPECT_TRUE(common::passwordMatches(stored, u8("a,b\"c'")));
        EXPECT_FALSE(stored.contains(QStringLiteral("a,b")));
    }

    // Viewing shows no password; a change with an empty password keeps the stored one.
    QString shown = QStringLiteral("?");
    // The handler changes the name and leaves the password field as it found it. The field's text
    // is copied out to be checked after the form has closed.
    onWindow(QStringLiteral("UpdatePrava"), [&shown](QWidget *w) {
        shown = w->findChild<QLineEdit *>(QStringLiteral("LOZINKA"))->text();
        w->findChild<QLineEdit *>(QStringLiteral("NAZIV"))->setText(u8("Šošić Živko"));
        buttonOf(w, "&OK")->click();
    });
    // Row 1 is the assistant with code 9, since code 4 stands in row 0.
    table->setCurrentIndex(table->model()->index(1, 0));
    rights->findChild<QPushButton *>(QStringLiteral("change"))->click();
    EXPECT_TRUE(shown.isEmpty());
    // Compared with the hash read before the change: hashing even the same password again would
    // give another value.
    EXPECT_EQ(storedPassword(9), first);
    // Marked "Samo pregled", the assistant's record was still changed: nobody logs in.
    EXPECT_EQ(assistants()[1], u8("9|Šošić Živko|0|1"));
    EXPECT_TRUE(state->login().administrator);

    // The second tab lists by name, then by code.
    rights->findChild<QTabBar *>(QStringLiteral("orders"))->setCurrentIndex(1);
    // Code 4 is still "Šošić Žika" while code 9 has become "Šošić Živko"; "Žik" sorts before
    // "Živ", so code 4 stands first.
    EXPECT_EQ(cellOf(table, 0, 1), u8("Šošić Žika"));

    // "&ISPIS" stands after "&Delete", in the row and for Tab; its print is not defined.
    for (const QStringList &order : {uitest::buttonsAsTheyStand(rights), uitest::buttonsInTabOrder(rights)}) {
        // Takes three names starting at "delete", so the check fixes what follows that button and
        // leaves the buttons before it free.
        const QStringList near = order.mid(order.indexOf(QStringLiteral("delete")), 3);
        EXPECT_EQ(near, (QStringList{QStringLiteral("delete"), QStringLiteral("print"), QStringLiteral("close")})) << order.join(QLatin1Char(' ')).toStdString();
    }
    rights->findChild<QPushButton *>(QStringLiteral("print"))->click();
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("The Procedure IspisAsist has not been defined."));
}

// The rights' list opens again on the order chosen last.
TEST_F(GovedaRights, RightsListOpensOnTheOrderChosenLast)
{
    start();
    QWidget *rights = openRights();
    ASSERT_TRUE(rights);
    // A tab bar starts at index 0, so the choice must be another one for the reopened list to
    // prove anything.
    rights->findChild<QTabBar *>(QStringLiteral("orders"))->setCurrentIndex(1);
    closeWindows();
    rights = openRights();
    ASSERT_TRUE(rights);
    EXPECT_EQ(rights->findChild<QTabBar *>(QStringLiteral("orders"))->currentIndex(), 1);
}

// Ctrl+H in the rights' form recalls the last assistant saved since the
// program started, also after the list was closed and opened again.
TEST_F(GovedaRights, CtrlHRecallsTheLastAssistantSavedSinceTheStart)
{
    start();
    QWidget *rights = openRights();
    ASSERT_TRUE(rights);
    typeAssistant(QStringLiteral("7"), u8("Đurić Zora"), QString());
    rights->findChild<QPushButton *>(QStringLiteral("insert"))->click();
    closeWindows();
    rights = openRights();
    ASSERT_TRUE(rights);
    // Declared outside the handler, which fills it while the form is open; it is read only after
    // the click on insert below.
    QString recalled;
    onWindow(QStringLiteral("UpdatePrava"), [&recalled](QWidget *w) {
        auto *name = w->findChild<QLineEdit *>(QStringLiteral("NAZIV"));
        // The name field gets the focus before the key is sent to it, so the recall concerns this
        // field and not the one the form opens on.
        name->setFocus();
        QTest::keyClick(name, Qt::Key_H, Qt::ControlModifier);
        recalled = name->text();
        // Cancelled, so the recalled name is not saved as another assistant.
        buttonOf(w, "&Cancel")->click();
    });
    rights->findChild<QPushButton *>(QStringLiteral("insert"))->click();
    // Trimmed, so padding in the recalled field does not matter.
    EXPECT_EQ(recalled.trimmed(), u8("Đurić Zora"));
}

// An assistant with owners: a new code is carried into the owners; deleting it is refused.
TEST_F(GovedaRights, AssistantWithOwnersKeepsThemThroughACodeChange)
{
    start();
    {
        // Both rows are written through a session that ends with this block, before the window
        // opens on the same tables.
        auto session = localSession();
        data::TableAccess &a = session->access<goveda::Asist>();
        ASSERT_TRUE(a.open());
        // Empties the buffer, so fields not set below do not carry leftovers into the new row.
        a.clearBuffer();
        session->record<goveda::Asist>().SHASIST = 5;
        session->record<goveda::Asist>().NAZIV = QStringLiteral("Terenac");
        ASSERT_TRUE(a.insert());
        data::TableAccess &o = session->access<goveda::VLASNICI>();
        ASSERT_TRUE(o.open());
        o.clearBuffer();
        session->record<goveda::VLASNICI>().SH_VLASNIKA = QStringLiteral("0001");
        // The link under test: the owner refers to the assistant by this code.
        session->record<goveda::VLASNICI>().SHASIST = 5;
        ASSERT_TRUE(o.insert());
    }
    QWidget *rights = openRights();
    ASSERT_TRUE(rights);
    auto *table = rights->findChild<QTableView *>(QStringLiteral("list"));
    // The table holds one assistant, so row 0 is code 5 here, and code 6 after the change.
    table->setCurrentIndex(table->model()->index(0, 0));
    onWindow(QStringLiteral("UpdatePrava"), [](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("SHASIST"))->setText(QStringLiteral("6"));
        buttonOf(w, "&OK")->click();
    });
    rights->findChild<QPushButton *>(QStringLiteral("change"))->click();
    EXPECT_EQ(assistants(), QStringList{QStringLiteral("6|Terenac|0|0")});
    {
        // A fresh session reads the owner from the table rather than from a record buffer filled
        // before the code was changed.
        auto session = localSession();
        data::TableAccess &o = session->access<goveda::VLASNICI>();
        ASSERT_TRUE(o.open());
        ASSERT_TRUE(o.first(0));
        EXPECT_EQ(session->record<goveda::VLASNICI>().SHASIST, 6);
    }
    table->setCurrentIndex(table->model()->index(0, 0));
    const qsizetype before = messages.messages().size();
    rights->findChild<QPushButton *>(QStringLiteral("delete"))->click();
    // Asks for at least one message and leaves their number open; the row still present below is
    // what proves the refusal.
    EXPECT_GT(messages.messages().size(), before);
    EXPECT_EQ(assistants(), QStringList{QStringLiteral("6|Terenac|0|0")});
}

TEST_F(GovedaRights, PasswordChangeOnTheEmbeddedDatabaseSaysThereIsNoLogin)
{
    start();
    main->frame()->action(QStringLiteral("PromenaLozinke"))->trigger();
    ASSERT_FALSE(messages.messages().isEmpty());
    // Compares a part of the message, so the wording around it may change.
    EXPECT_TRUE(messages.messages().last().text.contains(QStringLiteral("nema lozinke baze za promenu")))
        << messages.messages().last().text.toStdString();
}

// The start applied the schema steps to the new database; the window lists
// them with their dates and its hint lines, and a typed version runs that
// version's step again and stays the program's version for the rest of the run.
TEST_F(GovedaRights, ConversionWindowListsTheStepsAndTakesTheVersionTyped)
{
    start();
    QString steps;
    QStringList hints;
    main->frame()->action(QStringLiteral("ZZZErrorcode47"))->trigger();
    QWidget *w = main->frame()->findChild<QWidget *>(QStringLiteral("ZZZErrorcode47"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ERRORCODE 47"));
    // Read before another version is typed, so the checks on the steps below describe what the
    // start itself left.
    steps = w->findChild<QPlainTextEdit *>(QStringLiteral("KORACI"))->toPlainText();
    for (QLabel *l : w->findChildren<QLabel *>())
        hints << l->text();
    auto *version = w->findChild<QLineEdit *>(QStringLiteral("VERZIJA"));
    EXPECT_EQ(version->text(), QStringLiteral("3.1.27"));
    version->setText(QStringLiteral("2.2.28"));
    w->findChild<QPushButton *>(QStringLiteral("OK"))->click();
    EXPECT_TRUE(steps.contains(QStringLiteral("2.1.28 obnova tabela"))) << steps.toStdString();
    EXPECT_TRUE(steps.contains(QStringLiteral("3.1.23 OSEMEN, PRIPUST, IZVODI_OVERENI")));
    // No step may still be marked as waiting: the start ran them all before the window was opened.
    EXPECT_FALSE(steps.contains(QString::fromUtf8("čeka"))) << steps.toStdString();
    // hints is a list, so contains() compares whole label texts, whereas the checks on steps above
    // look for a part of one long text.
    for (const char *hint : {"3.1.21 ZAHTEVHB", "3.1.23 OSEMEN, PRIPUST", "3.1.25 IZVODI_OVERENI"})
        EXPECT_TRUE(hints.contains(QLatin1String(hint))) << hint;
    EXPECT_EQ(state->version(), QStringLiteral("2.2.28"));
}

// The take-over window on a folder of flat old files: the records go in, the
// summary tells what each file gave.
TEST_F(GovedaRights, TakeOverWindowReadsTheFolderAndSummarises)
{
    start();
    QTemporaryDir oldProgram;
    ASSERT_TRUE(oldProgram.isValid());
    // The pointer is dereferenced at once, so "rase" must be a name that oldFileLayout knows.
    const common::OldFileLayout &breeds = *goveda::oldFileLayout(QStringLiteral("rase"));
    // The reader's own function names the file, so the test writes exactly where the take-over
    // will look.
    QFile file(common::FlatOldFileReader::filePath(oldProgram.path(), breeds));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QVariantList values;
    // One value for each field of the layout, empty text or zero by its type, so that a complete
    // record can be encoded.
    for (int i = 0; i < breeds.fieldCount; ++i)
        values << (breeds.fields[i].type == common::OldType::String ? QVariant(QString()) : QVariant(0));
    for (const char *breed : {"ANGUS", "LIMUZIN"}) {
        // Only the first field differs between the two records; the layout must have a text field
        // there.
        values[0] = QString::fromLatin1(breed);
        file.write(common::encodeOldRecord(breeds, values));
    }
    // Closing writes out what is still buffered, before the take-over reads the file.
    file.close();

    QString hint;
    QString reads;
    // Both this handler and the one for the summary are registered before the entry is called,
    // since the two windows open within that one call.
    onWindow(QStringLiteral("PreuzmiStariProgram"), [&](QWidget *w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Preuzimanje podataka iz starog programa"));
        for (QLabel *l : w->findChildren<QLabel *>())
            if (l->text().startsWith(QStringLiteral("Izaberite")))
                hint = l->text();
        if (const QLabel *files = w->findChild<QLabel *>(QStringLiteral("filesRead")))
            reads = files->text();
        // A picture is saved only when the variable names a folder; the checks do not depend on
        // it.
        if (qEnvironmentVariableIsSet("HERDBOOK_SHOTS"))
            w->window()->grab().save(qEnvironmentVariable("HERDBOOK_SHOTS") + QStringLiteral("/preuzmistariprogram.png"));
        w->findChild<QLineEdit *>(QStringLiteral("BACKUPPATH"))->setText(oldProgram.path());
        w->findChild<QPushButton *>(QStringLiteral("OK"))->click();
    });
    // The summary has a window of its own, whose text scrolls.
    QString summary;
    onWindow(QStringLiteral("MigrationSummary"), [&](QWidget *w) {
        summary = w->findChild<QPlainTextEdit *>(QStringLiteral("summary"))->toPlainText();
        w->findChild<QPushButton *>(QStringLiteral("OK"))->click();
    });
    ui::ProcedureCall call;
    call.name = QStringLiteral("PreuzmiStariProgram");
    // The call is made without start(), so it brings its own session, shared between the call and
    // whoever copies it.
    call.session = std::shared_ptr<data::Session>(localSession());
    EXPECT_EQ(registry.find(call.name)->entry(call), ui::ResponseCode::Completed);
    EXPECT_TRUE(hint.endsWith(QStringLiteral("(na primer D:\\Dravena\\Tov)"))) << hint.toStdString();
    // The window says what it reads: the flat exports, with the memo files beside them, by name.
    for (const QString &part : {QStringLiteral("<ime>.dat"), QStringLiteral("<ime>.mem"), QStringLiteral("asist.dat"),
                                QStringLiteral("grla.dat"), QStringLiteral("zper.dat")})
        EXPECT_TRUE(reads.contains(part)) << part.toStdString() << " not in: " << reads.toStdString();
    // The two records written above, ANGUS and LIMUZIN, give read 2, written 2, refused 0.
    EXPECT_TRUE(summary.contains(u8("rase -> Rase: pročitano 2, upisano 2, odbijeno 0"))) << summary.toStdString();
    // The folder holds the file for "rase" alone. A missing file is reported in the summary and
    // does not stop the take-over, which still ends as Completed.
    EXPECT_TRUE(summary.contains(QStringLiteral("grla: nema datoteke")));
}

// Needs neither the frame nor a session: each entry answers with a message naming its procedure,
// and returns Cancelled so that the caller does not take it for done.
TEST_F(GovedaRights, PlaceholdersNameThemselves)
{
    for (const char *name : {"IspisAsist", "RListDM", "RListM"}) {
        ui::ProcedureCall call;
        call.name = QString::fromLatin1(name);
        EXPECT_EQ(registry.find(call.name)->entry(call), ui::ResponseCode::Cancelled) << name;
        ASSERT_FALSE(messages.messages().isEmpty());
        // Messages pile up over the loop, so the last one belongs to the name just called.
        EXPECT_EQ(messages.messages().last().text,
                  QStringLiteral("The Procedure %1 has not been defined.").arg(QLatin1String(name)));
    }
}

TEST_F(GovedaRights, RemoteHelpStartsTheCommandAfterPokreniAndReportsAFailedStart)
{
    // The starter is shared by the whole process. It is kept here and put back at the end, because
    // the replacement refers to locals of this test and must not outlive them.
    const common::RemoteHelpStarter saved = common::remoteHelpStarter();
    QStringList started;
    bool starts = true;
    // Records the command instead of running it. As starts is captured by reference, changing it
    // later turns the next start into a failure without setting a new starter.
    common::remoteHelpStarter() = [&](const QString &command) {
        started << command;
        return starts;
    };
    // The installation's command; a command in the organisation's settings
    // rows, which the shared database carries to every workstation, is not run.
    state->setSetting(QStringLiteral("PomocNaDaljinu"), QStringLiteral("/tmp/iz-baze --bilo-sta"));
    {
        const core::InstallationSettings installation;
        core::IniFile ini(installation.path(), core::CodePage::Utf8);
        ini.load();
        ini.setValue(QStringLiteral("RemoteHelp"), QStringLiteral("PomocNaDaljinu"), QStringLiteral("/opt/pomoc/start --tiho"));
        ASSERT_TRUE(ini.save());
    }
    ui::ProcedureCall call;
    call.name = QStringLiteral("PomocNaDaljinu");
    const ui::ProcedureInfo *help = registry.find(call.name);
    ASSERT_TRUE(help);

    // Answers count the buttons from 1: 1 is "Pokreni", 2 is "Odustani".
    messages.setAnswer(2);   // "Odustani"
    EXPECT_EQ(help->entry(call), ui::ResponseCode::Cancelled);
    EXPECT_TRUE(started.isEmpty());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, u8("Pokreni pomoć na daljinu?"));
    EXPECT_EQ(messages.messages()[0].buttons, (QStringList{QStringLiteral("Pokreni"), QStringLiteral("Odustani")}));
    EXPECT_EQ(messages.messages()[0].icon, ui::MessageIcon::Exclamation);

    messages.setAnswer(1);
    EXPECT_EQ(help->entry(call), ui::ResponseCode::Completed);
    // Exactly one command was started, the installation's; the one from the settings rows would
    // show up here as well if it were used.
    EXPECT_EQ(started, QStringList{QStringLiteral("/opt/pomoc/start --tiho")});
    // The second call added its question and nothing more: a successful start is not announced.
    EXPECT_EQ(messages.messages().size(), 2);

    starts = false;   // the command is missing
    EXPECT_EQ(help->entry(call), ui::ResponseCode::Cancelled);
    // The failed start adds two messages, the question and the report, so the count goes from 2 to
    // 4 and the report has index 3.
    ASSERT_EQ(messages.messages().size(), 4);
    EXPECT_EQ(messages.messages()[3].text, u8("Pomoć na daljinu nije pokrenuta. Program za pomoć na daljinu mora da bude instaliran tamo gde ga navodi "
                                                    "podešavanje instalacije (RemoteHelp, PomocNaDaljinu). Proverite instalaciju ili pozovite "
                                                    "podršku svoje organizacije.\nProgram: /opt/pomoc/start --tiho"));
    common::remoteHelpStarter() = saved;
    {
        const core::InstallationSettings installation;
        core::IniFile ini(installation.path(), core::CodePage::Utf8);
        ini.load();
        // Blanks the entry, so this test's command does not stay behind in the installation's
        // settings file.
        ini.setValue(QStringLiteral("RemoteHelp"), QStringLiteral("PomocNaDaljinu"), QString());
        EXPECT_TRUE(ini.save());
    }
}

} // namespace
