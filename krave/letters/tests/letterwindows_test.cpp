// The letters' windows driven as a user would: the letter template form (an
// over-long template refused, never stored cut), the subsidy settings keeping
// the copies, and the D-register import's closing message.

#include "kravetestsupport.h"

#include "krave/letters/letterprocedures.h"
#include "common/frame/workingyear.h"
#include "common/letters/letterqueue.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Ugovori.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/PISMA.h"
#include "platform/core/codepage.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/exec.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/richtext/richtextcontrol.h"
#include "platform/ui/tests/support/windowdriver.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test starts a letter procedure by name through the registry, the way another window would,
// and checks the response code, the recorded messages and the rows left in the database. A call
// that opens a window does not return until that window closes, so a timer or helper set up before
// the call finds the window from inside its event loop and acts on it. The fixture gives every
// test its own folder and connected session, with the procedures registered before the first call.
// The tests of the file import also move the process to that folder, since the import reads from
// the current one.
class LetterWindowsTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests use the session and the
    // other members without checking them again.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(u"local"_s);
        settings.setOrganisation(1);
        settings.dataFolder = folder.path();
        session = std::make_shared<data::Session>(krave::dictionary(), settings);
        ASSERT_TRUE(session->connect());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        ini = std::make_unique<ui::IniManager>(folder.filePath(u"Krave.INI"_s));
        messages = std::make_unique<ui::MessageRecorder>(1);
        krave::registerLetterProcedures(registry);
    }

    // PreuzmiDRegistar as the menu starts it, over DREG.TXT in the current
    // folder holding `bytes` (none: the file as it is, or missing).
    void importDRegister(const char *bytes)
    {
        if (bytes) {
            // The name is relative, so a test has to make its own folder current before it calls
            // this. The file is closed at the end of the block, which puts its bytes on disk
            // before the import opens it.
            QFile f(u"DREG.TXT"_s);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        ui::ProcedureCall caller;
        caller.name = u"PreuzmiDRegistar"_s;
        caller.session = session;
        registry.call(u"PreuzmiDRegistar"_s, ui::RequestCode::None, caller, nullptr);
    }

    // Events still queued are delivered while the session and the settings exist; after the resets
    // a late handler would find them gone. The objects then go in the reverse of the order SetUp
    // made them, and the folder is removed last, with the fixture itself.
    void TearDown() override
    {
        QApplication::processEvents();
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        session.reset();
    }

    // Calls `name` as another window does and hands its window (a form, or a
    // dialog named `name`) to `act` once it is open; what is left open is cancelled.
    ui::ResponseCode call(const QString &name, ui::RequestCode request, const std::function<void(QWidget &)> &act)
    {
        // The registry call below blocks while the window is open, so the poll has to be running
        // before it. Its timeouts are delivered by the window's own event loop.
        QTimer poll;
        poll.setInterval(5);
        bool acted = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (acted)
                return;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (!top->isVisible())
                    continue;
                // A dialog is known by its object name. A form is known by the procedure name of
                // an open FormWindow somewhere under a top-level window, and it is that top-level
                // window, not the form, that `act` receives.
                QWidget *window = nullptr;
                if (top->objectName() == name)
                    window = top;
                for (ui::FormWindow *f : top->findChildren<ui::FormWindow *>())
                    if (f->procedureName() == name && f->isOpen())
                        window = top;
                if (!window)
                    continue;
                // Marked before `act` runs, because `act` may itself process events and must not
                // be entered a second time.
                acted = true;
                poll.stop();
                // `act` may close the window and have it deleted; the guarded pointer then turns
                // null instead of dangling.
                QPointer<QWidget> guard(window);
                act(*window);
                // A window left open would keep the registry call from ever returning, for
                // instance after an ASSERT in `act` that ended it early.
                if (guard && guard->isVisible()) {
                    if (auto *d = qobject_cast<QDialog *>(guard.data()))
                        d->reject();
                    // Rejecting the dialog may already have deleted it or closed its forms, so the
                    // guard is asked again and only forms still open are finished.
                    for (ui::FormWindow *f : guard ? guard->findChildren<ui::FormWindow *>() : QList<ui::FormWindow *>())
                        if (f->isOpen())
                            f->finish(ui::ResponseCode::Cancelled);
                }
                return;
            }
        });
        poll.start();
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = session;
        const ui::ResponseCode r = registry.call(name, request, caller, nullptr);
        // Also stops a poll that never found its window. In that case `act` has not run and
        // nothing here reports it, so a test needs a check of its own that fails when `act` was
        // skipped.
        poll.stop();
        QApplication::processEvents();
        return r;
    }

    // Gives one entry per stored template, its name, a blank and the length of its text: a
    // template "Opomena" of 412 characters becomes "Opomena 412". A test can so check the number
    // of rows and the size of a text without comparing the text itself.
    QStringList stored()
    {
        data::Statement st(*session, u"SELECT NAZIVPISMA, TEKST FROM {PISMA}"_s);
        EXPECT_TRUE(st.exec());
        QStringList out;
        while (st.next())
            out << st.value(0).toString() + u" "_s + QString::number(st.value(1).toString().size());
        return out;
    }

    // Members are destroyed from the last to the first, so the folder outlives whatever still has
    // files in it.
    QTemporaryDir folder;
    std::shared_ptr<data::Session> session;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
};

TEST_F(LetterWindowsTest, AnOverLongTemplateIsRefusedAtSaveAndNeverStoredCut)
{
    // Set only inside the window's callback, so the check after the call also fails if the form
    // never opened.
    bool refused = false;
    const ui::ResponseCode r = call(u"UpdatePisma"_s, ui::RequestCode::Insert, [&](QWidget &window) {
        auto *form = window.findChild<ui::FormWindow *>();
        ASSERT_TRUE(form);
        ui::FormField *name = form->fieldByPrompt(u"Naziv pisma:"_s);
        ASSERT_TRUE(name);
        name->typeText(u"Opomena"_s);
        EXPECT_TRUE(name->accept());
        auto *editor = window.findChild<ui::RichTextControl *>(u"tekstPisma"_s);
        ASSERT_TRUE(editor);
        // 9000 characters lie above the 8000 that the stored text has to stay under. The refused
        // OK must leave the form open with one message, as the same form is then given a short
        // text and saved.
        editor->textEdit()->setPlainText(QString(9000, u'a'));
        refused = !form->pressOk();
        EXPECT_EQ(messages->messages().size(), 1);
        editor->textEdit()->setPlainText(u"Poštovani P:IME, vaš saldo je P:SALDO."_s);
        EXPECT_TRUE(form->pressOk());
    });
    EXPECT_TRUE(refused);
    EXPECT_EQ(r, ui::ResponseCode::Completed);
    const QStringList rows = stored();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first().startsWith(u"Opomena "_s));
    // A single row shows that the refused save stored nothing beside the good one. The length is
    // only bounded, and a first text cut at 8000 characters would fail the bound.
    EXPECT_LT(rows.first().section(u' ', 1).toInt(), 8000);
}

// Both markers' help windows show their lines under their title, close with
// "&OK" and keep their place in the INI file under their procedure's name.
TEST_F(LetterWindowsTest, TheMarkersHelpWindowsShowTheirLinesAndKeepTheirPlace)
{
    struct Case
    {
        QString procedure, title, firstLine, lastLine;
    };
    const Case cases[] = {
        {u"ObjasniPismo"_s, u"UPUTSTVO ZA ISPIS UGOVORA"_s, u"Broj ugovora = U.BROJ"_s,
         u"U tekstu ugovora koristite navedene oznake."_s},
        {u"ObjasniPismo1"_s, u"KAKO KREIRATI PISMO?"_s, u"RASPOLOŽIVE VARIJABLE ZA ZAMENU U TEKSTU:"_s,
         u"Datum --- P:DATUM"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.procedure.toStdString());
        // Filled at the first sight of the dialog, and from then on it also keeps later timeouts
        // from reading the labels twice.
        QStringList shown;
        QSize left;
        QTimer reader;
        reader.setInterval(5);
        QObject::connect(&reader, &QTimer::timeout, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QDialog *>(top);
                if (!dialog || !dialog->isVisible() || dialog->windowTitle() != c.title || !shown.isEmpty())
                    continue;
                for (const QLabel *l : dialog->findChildren<QLabel *>())
                    shown << l->text();
                // The window is made larger than it opened, so the width found in the INI file
                // must come from this closing and cannot pass by being the default one.
                dialog->resize(dialog->width() + 40, dialog->height() + 30);
                left = dialog->size();
                // The button has to be clicked from here, as the registry call waits for the
                // dialog. The text is compared with its ampersand, so a changed shortcut leaves
                // the button unclicked.
                for (QPushButton *b : dialog->findChildren<QPushButton *>())
                    if (b->text() == u"&OK"_s)
                        b->click();
            }
        });
        reader.start();
        ui::ProcedureCall caller;
        caller.name = u"BrowseVlasnici"_s;
        caller.session = session;
        EXPECT_EQ(registry.call(c.procedure, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Completed);
        reader.stop();
        // Stops the case when no dialog with the title was seen, since first() and last() need a
        // list that is not empty.
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.first(), c.firstLine);
        EXPECT_EQ(shown.last(), c.lastLine);
        EXPECT_EQ(ini->fetchInt(c.procedure, u"Width"_s), left.width()) << "its place is kept";
    }
}

// "PODSTICAJ" before the priced request: 25,000.00 a head offered, the copies
// kept until a cancel.
TEST_F(LetterWindowsTest, SubsidySettingsKeepTheCopiesUntilCancelled)
{
    // Opens the settings, notes the copies offered before typing over them, then closes with OK or
    // cancel. The returned text is what the previous closing left behind, so each call checks the
    // one before it.
    auto copiesOffered = [this](const QString &typed, bool ok) {
        QString offered;
        ui::ProcedureCall caller;
        caller.name = u"SpisakVlasnikaIzvod"_s;
        caller.session = session;
        const ui::ResponseCode r = uitest::callAndAct<ui::WindowController>(u"PostavkePodsticaj"_s, [&](ui::WindowController &w) {
            auto *copies = w.widget()->findChild<QLineEdit *>(u"brojKopija"_s);
            ASSERT_TRUE(copies);
            offered = copies->text();
            EXPECT_EQ(w.widget()->findChild<QLineEdit *>(u"iznosPoGrlu"_s)->text(), u"25,000.00"_s);
            copies->setText(typed);
            w.widget()->findChild<QPushButton *>(ok ? u"ok"_s : u"cancel"_s)->click();
        }, [&] { return registry.call(u"PostavkePodsticaj"_s, ui::RequestCode::None, caller, nullptr); });
        EXPECT_EQ(r, ok ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled);
        return offered;
    };
    // The first opening offers 1, and OK keeps the 3 typed there. The second offers that 3, and
    // its cancel drops both the 5 just typed and the kept 3, so the third offers 1 again.
    EXPECT_EQ(copiesOffered(u"3"_s, true), u"1"_s);
    EXPECT_EQ(copiesOffered(u"5"_s, false), u"3"_s);
    EXPECT_EQ(copiesOffered(u"2"_s, true), u"1"_s);
}

TEST_F(LetterWindowsTest, AContractPrintEmptiesTheQueueWhateverTheOutputChoiceAndNumbersGoOnAndAFailedReadIsTold)
{
    datatest::insertRow<krave::VLASNICI>(*session, [](krave::VLASNICI &v) {
        v.SH_VLASNIKA = u"0001"_s;
        v.IME = u"Petar"_s;
        v.SH_UGOVORA = u"A"_s;
    });
    // The output choice is cancelled each time: nothing is printed.
    QTimer reject;
    reject.setInterval(5);
    int rejected = 0;
    QObject::connect(&reject, &QTimer::timeout, [&] {
        // The process window is a dialog too but no output choice, so it is neither rejected nor
        // counted. The count then tells how many times an output was asked for.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(top); d && d->isVisible() && d->objectName() != u"processWindow"_s) {
                d->reject();
                ++rejected;
            }
    });
    reject.start();
    ui::ProcedureCall caller;
    caller.name = u"BrowseVLASNICI"_s;
    caller.session = session;
    common::LetterQueue &queue = session->attachment<common::LetterQueue>();
    for (const char *name : {"IspisUgovora", "IspisLUgovora"})
        EXPECT_EQ(registry.call(QString::fromLatin1(name), ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
    EXPECT_EQ(rejected, 2);
    // Contract types the engine cannot read: told, no output asked for, nothing queued nor numbered.
    ASSERT_TRUE(data::Statement(*session, u"DROP TABLE {Ugovori}"_s).exec());
    // The view takes the dropped table's name and columns. The absolute value of the smallest
    // 64-bit integer does not fit 64 bits, so the view can be created but reading its text column
    // fails. The number is written as a subtraction because its digits without the sign would be
    // too large for a 64-bit literal.
    ASSERT_TRUE(data::Statement(*session, u"CREATE VIEW {Ugovori} AS SELECT c.code AS SH_UGOVORA, "
                                          "abs(-9223372036854775807 - 1) AS TEKSTUGOVORA "
                                          "FROM (SELECT 'A' AS code UNION ALL SELECT 'UL') c"_s).exec());
    // The record buffer is given a type code that the view does list, so the print fails on
    // reading the text and not on an unknown code.
    session->record<krave::VLASNICI>().SH_UGOVORA = u"A"_s;
    const qsizetype told = messages->messages().size();
    for (const char *name : {"IspisUgovora", "IspisLUgovora"})
        EXPECT_EQ(registry.call(QString::fromLatin1(name), ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
    reject.stop();
    // Still the two choices of the first round: the failed reads ended both prints before an
    // output was asked for.
    EXPECT_EQ(rejected, 2);
    ASSERT_EQ(messages->messages().size(), told + 2);
    for (qsizetype i = told; i < told + 2; ++i)
        EXPECT_TRUE(messages->messages().at(i).text.startsWith(u"Vrsta ugovora vlasnika nije pročitana, pa ugovor nije odštampan."_s))
            << messages->messages().at(i).text.toStdString();
    EXPECT_TRUE(queue.isEmpty());
    // The two prints cancelled at the output choice used the numbers 1 and 2 and the two failed
    // ones took none. The next entry is therefore number 3, although the queue is empty.
    EXPECT_EQ(queue.add("x"), 3u);
}

// The forms of the working year (the application counts the young stock to
// its last day, the subsidy requests name it): a row that holds no year is told
// with the row to mend, and nothing is asked or printed.
TEST_F(LetterWindowsTest, TheFormsOfTheWorkingYearWantOne)
{
    ui::ProcedureCall caller;
    caller.name = u"BrowseVLASNICI"_s;
    caller.session = session;
    // The second value has the capital letter O where a zero belongs, so it passes for a year at a
    // glance but is not a number. No timer answers dialogs in this test, so the refusal has to
    // come before any window opens.
    for (const char *setting : {"", "2O25"}) {
        state->setSetting(u"Godina"_s, QString::fromLatin1(setting));
        for (const char *name : {"IspisPrijava", "IspisPodsticaj", "IspisPodsticajAP"}) {
            SCOPED_TRACE(std::string(name) + " " + setting);
            // Messages pile up over the six combinations, so each one is measured against the
            // count before it and must add exactly one.
            const qsizetype before = messages->messages().size();
            EXPECT_EQ(registry.call(QString::fromLatin1(name), ui::RequestCode::None, caller, nullptr),
                      ui::ResponseCode::Cancelled);
            ASSERT_EQ(messages->messages().size(), before + 1);
            EXPECT_EQ(messages->messages().last().caption, u"RADNA GODINA"_s);
            EXPECT_EQ(messages->messages().last().text, common::workingYearRefusal(QString::fromLatin1(setting)));
        }
    }
}

TEST_F(LetterWindowsTest, DRegisterImportTellsTheCountAndTheBadLines)
{
    // The file names this animal without its country letters, as 1234567890, and the import has to
    // find it by putting RS in front.
    datatest::insertRow<krave::GRLA>(*session, [](krave::GRLA &g) { g.IDG = u"RS1234567890"_s; });
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // The current folder belongs to the whole process. The guard puts it back even when an ASSERT
    // leaves the test early, so later tests do not run in a folder that has been removed.
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
    importDRegister("BROJ;ID;\r\nD-1;1234567890;\r\nbez\r\n");
    // The second import must meet a missing file, and the null argument keeps the helper from
    // writing a new one.
    QFile::remove(u"DREG.TXT"_s);
    importDRegister(nullptr);
    ASSERT_EQ(messages->messages().size(), 2);
    EXPECT_EQ(messages->messages().at(0).text,
              u"Ukupno upisano: 1\nPreskočeno neispravnih redova: 1\nred 3: nema dva znaka „;“"_s);
    EXPECT_TRUE(messages->messages().at(1).text.startsWith(u"Preuzimanje nije uspelo: Ne postoji datoteka "_s));
    EXPECT_TRUE(messages->messages().at(1).text.contains(u"DREG.TXT, pa ništa nije preuzeto. Stavite datoteku"_s))
        << messages->messages().at(1).text.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(u"DREG.TXT"_s)));
}

// An animals' table that cannot be read: no number is written, and the user
// is told so with what to do, then the engine's words.
TEST_F(LetterWindowsTest, DRegisterImportTellsAFailedDatabase)
{
    datatest::insertRow<krave::GRLA>(*session, [](krave::GRLA &g) { g.IDG = u"RS1234567890"_s; });
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
    {
        // The animals' table is away only inside this block. It has to be back before the count at
        // the end of the test, which reads the same table.
        datatest::TableAway away(*session, krave::GRLA::def());
        importDRegister("BROJ;ID;\r\nD-1;1234567890;\r\n");
    }
    ASSERT_EQ(messages->messages().size(), 1);
    const QString told = messages->messages().at(0).text;
    EXPECT_TRUE(told.startsWith(u"Preuzimanje nije uspelo: čitanje ili upis u bazu podataka nije uspeo, pa nijedan broj "
                                "nije upisan. Proverite vezu sa bazom i pokrenite preuzimanje ponovo"_s))
        << told.toStdString();
    EXPECT_GE(told.count(u'\n'), 1) << "the engine's words follow";
    EXPECT_EQ(data::scalar(*session, u"SELECT COUNT(*) FROM {GRLA} WHERE REGISTAR2 <> ''"_s).toInt(), 0);
}

} // namespace
