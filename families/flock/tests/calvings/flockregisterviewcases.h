/*
 * Compares a flock register's prints, lists and exports with fixed expectations, through templates
 * that take the program's record types and macros that expand to TEST_P bodies inside the
 * program's own suite. The macros use the suite's members by bare name, such as session, messages,
 * registry, frame and selection(), so a suite must have those its macros mention. Windows are
 * driven from inside: a callback acts while the window is open and leaves what it saw in variables
 * of the test, checked after the call returns. Rows and settings must therefore be in place before
 * a window, print or export is started.
 */
#pragma once
// The register of a breed in both flock programs' tests: its three prints
// compared whole with the program's renderings, the layout each office and
// period start chooses (FLOCK_REGISTER_LAYOUT_CASES), the register's books
// after the period dialog (FLOCK_REGISTER_BOOKS_CASE), the register's list
// with its in-place edit (FLOCK_REGISTER_EDIT_CASE), its text export
// (FLOCK_REGISTER_TEXT_CASE) and a period's duplicate identifiers
// (FLOCK_DUPLICATE_IDS_CASE).

#include "common/calvingregister/filenamedialog.h"
#include "families/flock/calvingregister/flockregister.h"
#include "platform/core/dataroot.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "windowdriver.h"

#include <QtCore/QTimer>
#include <QtPrintSupport/QPrintDialog>
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QScopeGuard>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <memory>

namespace flockbirthtest {

// The selection's register in the Latin (one copy), Cyrillic and newer (three
// copies asked, three made) layouts, each as its program's rendering of
// IspisRegistraJagnjenja*.txt (HERDBOOK_TEST_DATA of the including test).
template<class Records>
void expectRegisterPrints(data::Session &session, const flock::FlockRegisterSelection &selection)
{
    // The same selection and the same request for three copies go through each row, so what
    // differs between the rows comes from the layout alone. A further layout needs a row here and
    // a golden file of its own; the loop below needs no change.
    struct Case
    {
        // Handed straight to flockRegisterPrint, so neither the office nor the start of the period
        // has a say in which layout is printed here. That choice is tested apart, by
        // FLOCK_REGISTER_LAYOUT_CASES.
        flock::FlockRegisterLayout layout;
        // A bare file name, joined to the test data folder when the pages are compared and also
        // used as the trace text of a failure. It is read as Latin-1, so a name has to stay within
        // that character set.
        const char *golden;
        // The count expected in the print's request, not the count asked for, which is 3 in each
        // case. Latin is the row where the two differ: 3 asked, 1 expected, so the test shows that
        // this layout does not take over the caller's number.
        int copies;
    } cases[] = {{flock::FlockRegisterLayout::Latin, "IspisRegistraJagnjenja.txt", 1},
                 {flock::FlockRegisterLayout::Cyrillic, "IspisRegistraJagnjenjaBG.txt", 3},
                 {flock::FlockRegisterLayout::Newer, "IspisRegistraJagnjenjaNov.txt", 3}};
    // The Cyrillic layout's letterhead: the main breeding organisation's texts of the installation.
    QTemporaryDir root;
    // Read before the variable is overwritten, since the environment belongs to the whole process
    // and the tests that run later in it see what is left there. qgetenv returns its own copy of
    // the bytes, so the later qputenv does not change it; for an unset variable it returns an
    // empty array.
    const QByteArray savedRoot = qgetenv("HERDBOOK_DATA_ROOT");
    // Points the data root at the temporary folder, which has to happen before the settings path
    // is asked for and before the first print is made. It stays in force for all three layouts,
    // although the letterhead written below is there for the Cyrillic one. QTemporaryDir gives
    // each run a folder name of its own, so runs side by side do not share a settings file.
    qputenv("HERDBOOK_DATA_ROOT", root.path().toUtf8());
    // Runs when the function is left, also when one of the ASSERT lines below returns early, so a
    // failed set-up does not leave the variable on a folder about to vanish. Locals are destroyed
    // in reverse order: the guard was declared after `root` and `savedRoot`, so it writes the
    // value back while both still exist. It needs a name, because an unnamed guard would run at
    // the end of this very statement.
    const auto restore = qScopeGuard([&] { qputenv("HERDBOOK_DATA_ROOT", savedRoot); });
    // Opening a QFile for writing creates the file but not its folder, so the folder has to be
    // made first. mkpath also returns true when the folder already exists. ASSERT_TRUE leaves only
    // this function on failure: a calling test goes on after the call unless it checks
    // HasFatalFailure() itself.
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("Config"))));
    // The path comes from the program's own DataRoot instead of being put together here, so the
    // test writes to the very place the program names for its settings. It is asked for after the
    // variable has been set; moved above that line, it could name a file outside the temporary
    // folder.
    QFile ini(core::DataRoot::installationSettingsPath());
    // WriteOnly without Append or ReadOnly also truncates, so the file holds just the text written
    // next. Without the file the Cyrillic letterhead would have no source, hence the stop here
    // instead of a confusing difference in the golden comparison later.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // One section with three keys, one for each line of the letterhead, stored as UTF-8 because
    // the values are Cyrillic. The file is opened without the Text flag, so each line ends in a
    // plain \n on every platform. The texts are part of what the Cyrillic golden file is compared
    // with: changing a letter here calls for the same change there.
    ini.write(QStringLiteral("[Letterhead]\nZAGLAVLJE1=Институт за сточарство\nZAGLAVLJE2=Београд-Земун, Аутопут 16\n"
                             "ZAGLAVLJE3=Тел. 011/2691-611, 011/2670-121\n").toUtf8());
    // QFile buffers what is written, and close() flushes it to the disk. The prints open the
    // settings through a path of their own, not through this object, so the file has to be closed
    // before the loop starts; otherwise they could find it empty or cut short.
    ini.close();
    // The checks inside are EXPECTs, so a layout that differs does not keep the remaining ones
    // from being printed and compared, and one run reports the state of all three.
    for (const Case &c : cases) {
        // Adds the golden file's name to each failure reported until the end of this pass,
        // including those raised inside expectMatchesGolden. Without it a wrong copy count would
        // not tell which of the three layouts it belongs to.
        SCOPED_TRACE(c.golden);
        // `Records` appears in no parameter of this function, so a caller has to name it, as in
        // expectRegisterPrints<Records>(session, selection); from there it is handed on to the
        // print. The 3 is the number of copies asked for. The print is owned by this pass and
        // destroyed at its end, before the next layout's print is built.
        std::unique_ptr<report::ViewReport> print = flock::flockRegisterPrint<Records>(session, c.layout, selection, 3);
        // Checked before the run, on the request the print has built for itself: for Latin 3 asked
        // must have become 1, for the other two it must still be 3. A mismatch is recorded and the
        // pages are compared all the same.
        EXPECT_EQ(print->request().copies, c.copies);
        // Declared inside the loop so that each layout starts with an empty collector. Kept
        // outside, it would carry the Latin pages and their faults into the Cyrillic comparison.
        report::testing::CheckedPages text;
        // The print runs with its own request, the one whose copies were just checked, and writes
        // into the collector instead of to a printer. The outcome is compared with Completed, so a
        // run that ends in another way is reported as such and not just as a text that differs.
        // This call has to come before the two checks below, as it fills what they read.
        EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed);
        // Faults the collector noted while the pages were being made, checked apart from the text
        // because pages can have the right words and still a fault. On failure they are listed one
        // to a line.
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        // The whole text is compared, so a changed space or line break counts as a difference.
        // HERDBOOK_TEST_DATA is pasted to the "/" at compile time and therefore has to be a string
        // literal, and as this is a plain function template and not a macro, it has to be defined
        // before this header is included.
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(c.golden));
    }
}

// The register's place of the first owner ("21000" Novi Sad, office 3, his
// address "Dunavska 5; II"), the organisation's name `firm`, place and
// address, and the period of the season October 2023 to September 2024
// worked on 1 March 2025.
template<class Office, class Place>
void registerSeason(data::Session &session, ui::AppState &state, const QString &firm)
{
    // `Office` and `Place` cannot be deduced from the arguments, so a caller names them, in this
    // order. Just the key is set here; the other fields keep what insertRow gives them. The office
    // goes in first because the place below refers to it by this number.
    ASSERT_TRUE(datatest::insertRow<Office>(session, [](Office &s) { s.SH_SLUZBE = 3; }));
    // The middle link of a chain: the owner points to the place by its code, and the place points
    // to the office by its number. With one link absent the owner's place name or office could not
    // be reached from his row.
    ASSERT_TRUE(datatest::insertRow<Place>(session, [](Place &m) {
        // Must be the same text as in the UPDATE of the owner below. The code is a string, not a
        // number, so a difference in spelling such as a leading blank would break the link.
        m.SH_MESTA = QStringLiteral("21000");
        // The owner's place differs on purpose of the check from the organisation's place set
        // below, Sombor: a print that mixed the two up would show the wrong town instead of
        // passing unnoticed.
        m.NAZIV = QStringLiteral("Novi Sad");
        // Repeats the key of the office row inserted above; the two numbers have to be changed
        // together.
        m.SH_SLUZBE = 3;
    }));
    // Changes an owner who must already be in the table: in SQL an UPDATE that matches no row is
    // not an error, so the owner's row has to be inserted before this function is called. The
    // semicolon stands inside the quoted text and belongs to the address; it does not end the
    // statement. It also gives a listing a value that contains a common separator.
    ASSERT_TRUE(data::exec(session, QStringLiteral("UPDATE {VLASNICI} SET SH_MESTA = '21000', ADRESA = 'Dunavska 5; II' "
                                                   "WHERE SH_VLASNIKA = '0001'")));
    // The organisation's name comes from the caller, while its town and address are the same for
    // every suite that calls this. These three go into the application's settings, not into the
    // database, so the rows above and the settings have to be prepared together.
    state.setSetting(QStringLiteral("NAZIVFIRME"), firm);
    // The organisation's town, kept apart from the owner's, which is reached through his place
    // code: Sombor here, Novi Sad there.
    state.setSetting(QStringLiteral("MESTO"), QStringLiteral("Sombor"));
    // Shares its name with the owner's ADRESA column but is a setting, not a field of a row. The
    // values differ, Glavna 1 here and Dunavska 5; II there, so it can be told from a printed page
    // which of the two was used.
    state.setSetting(QStringLiteral("ADRESA"), QStringLiteral("Glavna 1"));
    // Starts from the period already in force and replaces three of its fields, so the others, the
    // breed among them, keep their values. A breed set before this call is therefore still the one
    // worked with afterwards; starting from an empty Period would lose it.
    ui::Period p = state.period();
    // The first day of a register year, which runs from 1 October: by the tattoo formats, a birth
    // on 1 October 2024 already counts as 25, so one on this day counts as 24. The arguments do
    // not depend on the template's types, so `day` has to be declared before this header's
    // templates are read.
    p.from = day(2023, 10, 1);
    // The last day of the same register year. Together with the start it covers exactly one: one
    // day later, 1 October 2024, would bring in births of register year 2025.
    p.to = day(2024, 9, 30);
    // Lies after the period's end and in the next register year, 2025, while the period belongs to
    // 2024. Code that took the year or a date from the working date where the period is meant, or
    // the other way round, would give a visibly different result.
    p.workingDate = day(2025, 3, 1);
    // Puts the changed copy back; until this call the application still works with the old period.
    // The three dates thus change in one step, and windows or prints started after it see them
    // together.
    state.setPeriod(p);
}

} // namespace flockbirthtest

#define FLOCK_REGISTER_LAYOUT_CASES(Suite)                                                                              \
    TEST_P(Suite, ThePrintChosenByOfficeAndPeriodStart)                                                                 \
    {                                                                                                                   \
        struct Case { const char *office; qint32 from; flock::FlockRegisterLayout layout; } cases[] = {                 \
            {"NS", flockbirthtest::day(2016, 9, 30), flock::FlockRegisterLayout::Latin},                               \
            {"NS", flockbirthtest::day(2016, 10, 1), flock::FlockRegisterLayout::Newer},                               \
            {"BG", flockbirthtest::day(2016, 9, 30), flock::FlockRegisterLayout::Cyrillic},                            \
            {"BG", flockbirthtest::day(2024, 1, 1), flock::FlockRegisterLayout::Cyrillic},                             \
        };                                                                                                              \
        for (const Case &c : cases)                                                                                     \
            EXPECT_EQ(flock::flockRegisterLayout(QString::fromLatin1(c.office), c.from), c.layout) << c.office << c.from; \
    }

// The register's entry, for a suite over the birth register's fixture: a
// cancelled period dialog shows no books; completed, the breeds (the fixture's
// one) under the program's title, whose highlighted one's register the
// program's button opens; without breeds the button is disabled. P names the
// books' title (booksTitle), the button's text (viewButton), the register's
// title (registerTitle), the fixture's breed (breed) and the period's OK and
// Cancel tips (okTip, cancelTip; empty: none) and the books' locator (booksLocator).
#define FLOCK_REGISTER_BOOKS_CASE(Suite, P)                                                                            \
    TEST_P(Suite, TheRegistersBooksFollowThePeriodDialog)                                                              \
    {                                                                                                                  \
        bool listed = false;                                                                                           \
        uitest::callAndAct<ui::WindowController>(                                                                      \
            QStringLiteral("OdDoDatumaReg"),                                                                           \
            [](ui::WindowController &w) {                                                                              \
                EXPECT_EQ(w.widget()->findChild<QPushButton *>(QStringLiteral("ok"))->toolTip(), P::okTip);            \
                EXPECT_EQ(w.widget()->findChild<QPushButton *>(QStringLiteral("cancel"))->toolTip(), P::cancelTip);    \
                w.widget()->findChild<QPushButton *>(QStringLiteral("cancel"))->click();                               \
            },                                                                                                         \
            [&] {                                                                                                      \
                return callWindow<ui::ListWindow>(QStringLiteral("IzborKnjige"), ui::RequestCode::None,                \
                                                  [&](ui::ListWindow &) { listed = true; });                           \
            });                                                                                                        \
        EXPECT_FALSE(listed);                                                                                          \
        const auto books = [&](const std::function<void(ui::ListWindow &)> &act) {                                     \
            uitest::callAndAct<ui::WindowController>(                                                                  \
                QStringLiteral("OdDoDatumaReg"),                                                                       \
                [](ui::WindowController &w) { w.widget()->findChild<QPushButton *>(QStringLiteral("ok"))->click(); },  \
                [&] { return callWindow<ui::ListWindow>(QStringLiteral("IzborKnjige"), ui::RequestCode::None, act); }); \
        };                                                                                                             \
        QStringList breeds;                                                                                            \
        QString registerTitle;                                                                                         \
        books([&](ui::ListWindow &w) {                                                                                 \
            EXPECT_EQ(w.widget()->windowTitle(), P::booksTitle);                                                       \
            EXPECT_EQ(w.declaration().orders.at(0).locator, P::booksLocator);                                          \
            EXPECT_EQ(w.button(QStringLiteral("viewRegister"))->text(), P::viewButton);                                \
            EXPECT_TRUE(w.button(QStringLiteral("viewRegister"))->isEnabled());                                        \
            breeds = texts(w, 0);                                                                                      \
            uitest::callAndAct<ui::ListWindow>(                                                                        \
                QStringLiteral("VidiRegistarJagnjenja"),                                                               \
                [&](ui::ListWindow &view) { registerTitle = view.widget()->windowTitle(); },                           \
                [&] {                                                                                                  \
                    w.runAction(QStringLiteral("viewRegister"));                                                       \
                    return ui::ResponseCode::Completed;                                                                \
                });                                                                                                    \
        });                                                                                                            \
        EXPECT_EQ(breeds, QStringList{P::breed});                                                                      \
        EXPECT_EQ(registerTitle, P::registerTitle);                                                                    \
        ASSERT_TRUE(data::exec(*session, QStringLiteral("DELETE FROM {Rase}")));                                       \
        books([&](ui::ListWindow &w) { EXPECT_FALSE(w.button(QStringLiteral("viewRegister"))->isEnabled()); });        \
    }

// The register's list over the three rows of the suite's breed and period (a
// numbered young with the identifier `takenId`, a numbered one and an
// unnumbered one), for a suite over the birth register's fixture: its title,
// its rows (checked further by P::rows, the program's own), the export
// enabled, and the in-place edit through the birth service: the unnumbered
// young refused the numbered one's identifier, then taking `newId`, after the
// kinship question answered "NE". P names the list's title (listTitle), the
// two identifiers (takenId, newId) and rows(ui::RecordListView &).
#define FLOCK_REGISTER_EDIT_CASE(Suite, P)                                                                             \
    TEST_P(Suite, TheListEditsInPlaceThroughTheBirthService)                                                           \
    {                                                                                                                  \
        messages->setAnswer(2); /* "NE" to the kinship question */                                                     \
        callWindow<ui::ListWindow>(QStringLiteral("VidiRegistarJagnjenja"), ui::RequestCode::None, [&](ui::ListWindow &w) { \
            EXPECT_EQ(w.widget()->windowTitle(), P::listTitle);                                                        \
            ui::RecordListView *list = w.list();                                                                       \
            ASSERT_EQ(list->rowCount(), 3);                                                                            \
            P::rows(*list);                                                                                            \
            EXPECT_TRUE(w.button(QStringLiteral("export"))->isEnabled());                                              \
            /* The unnumbered young takes the numbered one's identifier: refused. */                                   \
            list->setCurrentIndex(2);                                                                                  \
            const int id = 3; /* the "ID" column */                                                                    \
            ASSERT_TRUE(list->setCellText(2, id, P::takenId));                                                         \
            EXPECT_FALSE(list->commitEdit());                                                                          \
            list->cancelEdit();                                                                                        \
            ASSERT_TRUE(list->setCellText(2, id, P::newId));                                                           \
            EXPECT_TRUE(list->commitEdit());                                                                           \
        });                                                                                                            \
        EXPECT_EQ(column(QStringLiteral("SELECT RECNO, ACS FROM {PJAG} WHERE RECNO IN ('1', '5') ORDER BY RECNO")),    \
                  (QStringList{QStringLiteral("1|") + P::takenId, QStringLiteral("5|") + P::newId}));                  \
        EXPECT_TRUE(shownMessages().contains(QStringLiteral("Proveri srodstvo?")))                                     \
            << shownMessages().join(QStringLiteral("/")).toStdString();                                                \
    }

namespace flockbirthtest {

// Answers an extract's output dialog once it shows, `cancel` cancelling it,
// else taking the printer; the printer's own dialog is accepted.
inline void answerOutputDialog(bool cancel)
{
    // Made to be called again and again from a timer, as FLOCK_EXTRACT_OUTPUT_CASE does every 5
    // ms: a modal dialog blocks the code that opened it, but its event loop still serves timers. A
    // call that finds neither dialog does nothing, so it does not matter how long one takes to
    // appear. There, one timer answers the dialogs of both extracts in turn.
    for (QWidget *top : uitest::visibleTopLevels()) {
        // The type is tested, not the title, so other visible windows such as the program's frame
        // are left alone. Accepting the output choice may lead to the printer's dialog, which then
        // comes up after this pass and is answered by a later tick; the timer therefore has to
        // keep running until the extract has returned.
        if (auto *output = dynamic_cast<reportui::OutputTargetDialog *>(top)) {
            // Both answers close the dialog and let the waiting extract go on. In the cancelling
            // case the test expects Cancelled from the extract and an owner still empty on row
            // "6". Accepting takes whatever target the dialog has preselected, as nothing is
            // chosen here first.
            if (cancel)
                output->reject();
            else
                output->accept();
        } else if (auto *printer = dynamic_cast<QPrintDialog *>(top)) {
            // Accepted whatever `cancel` says: that flag belongs to the output choice that comes
            // before. Left open, this dialog would hold up the extract and the test with it, since
            // nobody is there to answer it by hand.
            printer->accept();
        }
    }
}

} // namespace flockbirthtest

// The owner's extract for tattooing with its output choice cancelled, for a
// suite over the birth register's fixture: nothing is printed and the rows
// without an owner are left without one (they are given their owner at
// registration only for an extract that prints). `Owners` is the program's
// owners' record type.
#define FLOCK_EXTRACT_OUTPUT_CASE(Suite, Owners)                                                                       \
    TEST_P(Suite, ACancelledOutputEndsTheExtractBeforeTheOwnersAreFilled)                                             \
    {                                                                                                                  \
        registered(QStringLiteral("6"), day(2024, 3, 5), [](Births &p) { p.SH_VLASNIKA = QString(); });                \
        windows->record<Owners>().SH_VLASNIKA = QStringLiteral("0001");                                                \
        QTimer poll;                                                                                                   \
        poll.setInterval(5);                                                                                           \
        QObject::connect(&poll, &QTimer::timeout, [] { flockbirthtest::answerOutputDialog(true); });                   \
        poll.start();                                                                                                  \
        for (const char *name : {"IzvodRegistraNov", "IzvodRegistraNov_Skracen"})                                     \
            EXPECT_EQ(registry.call(QString::fromLatin1(name), ui::RequestCode::None, caller(), frame.get()),         \
                      ui::ResponseCode::Cancelled);                                                                    \
        poll.stop();                                                                                                   \
        EXPECT_EQ(column(QStringLiteral("SELECT COALESCE(SH_VLASNIKA, '') FROM {PJAG} WHERE RECNO = '6'")),            \
                  QStringList{QString()});                                                                             \
    }

// The kinship check after an in-place edit of a young without a sire's
// identifier, for a suite over the birth register's fixture: a male stored
// without an identifier, a half-brother of the dam, is not taken for the sire,
// so nothing is related ("DA" answered, no warning). Row "5" is the register's
// third, without a sire.
#define FLOCK_REGISTER_KINSHIP_CASE(Suite)                                                                             \
    TEST_P(Suite, TheKinshipOfAnEditedYoungWithoutASireFindsNoMaleWithoutAnIdentifier)                                \
    {                                                                                                                  \
        ASSERT_EQ(column(QStringLiteral("SELECT IDO FROM {PJAG} WHERE RECNO = '5'")), QStringList{QString()});         \
        currentAnimal(column(QStringLiteral("SELECT IDM FROM {PJAG} WHERE RECNO = '5'")).value(0));                  \
        if (HasFatalFailure())                                                                                         \
            return;                                                                                                    \
        windows->record<Animal>().TETOVIR_O = QStringLiteral("S7");                                                    \
        ASSERT_TRUE(windows->access<Animal>().update());                                                               \
        ASSERT_TRUE(datatest::insertRow<Animal>(*session, [](Animal &o) {                                              \
            o.TETOVIR = QStringLiteral("R9");                                                                          \
            o.SH_VLASNIKA = QStringLiteral("0001");                                                                    \
            o.POL = QStringLiteral("M");                                                                               \
            o.TETOVIR_O = QStringLiteral("S7");                                                                        \
        }));                                                                                                           \
        messages->setAnswer(1); /* "DA" to the kinship question */                                                     \
        callWindow<ui::ListWindow>(QStringLiteral("VidiRegistarJagnjenja"), ui::RequestCode::None, [&](ui::ListWindow &w) { \
            ui::RecordListView *list = w.list();                                                                       \
            ASSERT_EQ(list->rowCount(), 3);                                                                            \
            list->setCurrentIndex(2);                                                                                  \
            ASSERT_TRUE(list->setCellText(2, 3, QStringLiteral("RS0000000555"))); /* the "ID" column */                \
            EXPECT_TRUE(list->commitEdit());                                                                           \
        });                                                                                                            \
        EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("Proveri srodstvo?")})                                   \
            << shownMessages().join(QStringLiteral("/")).toStdString();                                                \
    }

// The register's text export of the suite's selection, byte for byte: the
// program's lines (P::lines), then, with the remark P::remark (a Latin-2
// letter among it) on row "5", the one line of a query that narrows the
// selection to it, the letter in code page 1250 (P::narrowed), each written by
// the register's export over the program's records (P::Records).
#define FLOCK_REGISTER_TEXT_CASE(Suite, P)                                                                             \
    TEST_P(Suite, TheTextExportByteForByte)                                                                            \
    {                                                                                                                  \
        const QString path = folder.filePath(QStringLiteral("EKSPORT.TXT"));                                           \
        ASSERT_TRUE(flock::writeFlockRegisterText<P::Records>(*session, selection(), path));                           \
        QFile f(path);                                                                                                 \
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));                                                                      \
        EXPECT_EQ(f.readAll(), P::lines);                                                                              \
        ASSERT_TRUE(data::exec(*session, QStringLiteral("UPDATE {PJAG} SET MANA = '%1' WHERE RECNO = '5'").arg(P::remark))); \
        flock::FlockRegisterSelection narrowed = selection();                                                         \
        narrowed.query = QStringLiteral("PJA:TETOVIR = '0005'");                                                       \
        ASSERT_TRUE(flock::writeFlockRegisterText<P::Records>(*session, narrowed, path));                              \
        f.close();                                                                                                     \
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));                                                                      \
        EXPECT_EQ(f.readAll(), P::narrowed);                                                                           \
        /* A period without kids: an empty file, no header. */                                                         \
        flock::FlockRegisterSelection none = selection();                                                             \
        none.from += 3650;                                                                                             \
        none.to += 3650;                                                                                               \
        ASSERT_TRUE(flock::writeFlockRegisterText<P::Records>(*session, none, path));                                  \
        f.close();                                                                                                     \
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));                                                                      \
        EXPECT_EQ(f.readAll(), QByteArray());                                                                          \
    }                                                                                                                  \
    /* The name chosen without a folder: the file is made in the working folder. */                                   \
    TEST_P(Suite, TheExportOfANameWithoutAFolderGoesIntoTheWorkingFolder)                                             \
    {                                                                                                                  \
        const QString was = QDir::currentPath();                                                                       \
        ASSERT_TRUE(QDir::setCurrent(folder.path()));                                                                  \
        const auto back = qScopeGuard([&] { QDir::setCurrent(was); });                                                 \
        registry.remove(QStringLiteral("IzaberiDatoteku"));                                                           \
        registry.add(QStringLiteral("IzaberiDatoteku"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,       \
                     [](const ui::ProcedureCall &) {                                                                   \
                         ui::AppState::instance().keptInput<QString>(                                                  \
                             QStringLiteral("flock.register.exportFileName")) = QStringLiteral("EKSPORT.TXT");         \
                         return ui::ResponseCode::Completed;                                                           \
                     });                                                                                               \
        const ui::ProcedureCall c = caller();                                                                          \
        EXPECT_EQ(registry.call(QStringLiteral("RegJag2TXT"), ui::RequestCode::None, c, frame.get()),                  \
                  ui::ResponseCode::Completed);                                                                        \
        EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("EKSPORT.TXT"))));                                    \
    }                                                                                                                  \
    /* The name's window: its caption, one entry of 29 characters primed with EKSPORT.TXT, OK and Cancel; */         \
    /* Cancel writes nothing. */                                                                                       \
    TEST_P(Suite, TheExportNameWindowHoldsOneEntryOkAndCancel)                                                         \
    {                                                                                                                  \
        const QString was = QDir::currentPath();                                                                       \
        ASSERT_TRUE(QDir::setCurrent(folder.path()));                                                                  \
        const auto back = qScopeGuard([&] { QDir::setCurrent(was); });                                                 \
        ui::AppState::instance().keptInput<QString>(QStringLiteral("flock.register.exportFileName")) =                 \
            QStringLiteral("DRUGO.TXT");                                                                               \
        QStringList seen;                                                                                              \
        uitest::WindowEvents answer([&] {                                                                              \
            for (QWidget *top : uitest::visibleTopLevels())                                                            \
                if (auto *d = qobject_cast<common::FileNameDialog *>(top); d && d->isVisible() && seen.isEmpty()) {    \
                    seen << d->windowTitle() << d->nameEntry()->text()                                                 \
                         << QString::number(d->nameEntry()->minimumWidth()                                             \
                                            / d->nameEntry()->fontMetrics().averageCharWidth());                       \
                    for (QPushButton *b : d->findChildren<QPushButton *>())                                            \
                        seen << b->text();                                                                             \
                    d->reject();                                                                                       \
                }                                                                                                      \
        });                                                                                                            \
        const ui::ProcedureCall c = caller();                                                                          \
        EXPECT_EQ(registry.call(QStringLiteral("RegJag2TXT"), ui::RequestCode::None, c, frame.get()),                  \
                  ui::ResponseCode::Cancelled);                                                                        \
        EXPECT_EQ(seen, QStringList({QStringLiteral("Odredi naziv datoteke za eksport"), QStringLiteral("EKSPORT.TXT"), \
                                     QStringLiteral("29"), QStringLiteral("&OK"), QStringLiteral("&Cancel")}));        \
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("EKSPORT.TXT"))));                                   \
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("DRUGO.TXT"))));                                     \
    }                                                                                                                  \
    /* The view's query compares in capitals, its numbers as numbers. */                                             \
    TEST_P(Suite, TheRegisterViewsQueryComparesInCapitals)                                                             \
    {                                                                                                                  \
        ASSERT_TRUE(data::exec(*session, QStringLiteral("UPDATE {PJAG} SET OPIS2 = 'Lako' WHERE RECNO = '2'")));       \
        using Op = ui::QueryByExample::Operator;                                                                       \
        const QList<std::tuple<const char *, Op, const char *, QStringList>> cases = {                                 \
            {"POL", Op::Equal, "m", {QStringLiteral("0001724")}},                                                      \
            {"OPIS JAGNJENJA", Op::Equal, "lako", {QStringLiteral("0002")}},                                           \
            {"BROJ_REGISTRA", Op::Equal, "18", {QStringLiteral("0002")}},                                              \
            {"BROJ_REGISTRA", Op::BeginsWith, "1", {QStringLiteral("0001724"), QStringLiteral("0002")}},               \
            {"GODINA REGISTRA", Op::Equal, "2024",                                                                     \
             {QStringLiteral("0001724"), QStringLiteral("0002"), QStringLiteral("0005")}},                             \
        };                                                                                                             \
        callWindow<ui::ListWindow>(QStringLiteral("VidiRegistarJagnjenja"), ui::RequestCode::None, [&](ui::ListWindow &w) { \
            const ui::QueryByExample &q = *w.queryByExample();                                                         \
            for (const auto &[title, op, typed, found] : cases) {                                                      \
                SCOPED_TRACE(title);                                                                                   \
                int item = -1;                                                                                         \
                for (int i = 0; i < q.fields().size(); ++i)                                                            \
                    if (q.fields()[i].title == QString::fromUtf8(title))                                               \
                        item = i;                                                                                      \
                ASSERT_GE(item, 0);                                                                                    \
                QString error;                                                                                         \
                const QString text = q.textOf({{item, op, QString::fromUtf8(typed)}}, &error);                         \
                ASSERT_TRUE(error.isEmpty()) << error.toStdString();                                                   \
                ASSERT_TRUE(w.setQuery(text)) << text.toStdString();                                                   \
                QStringList shown = texts(w, 2);                                                                       \
                shown.sort();                                                                                          \
                EXPECT_EQ(shown, found) << text.toStdString();                                                         \
            }                                                                                                          \
        });                                                                                                            \
    }

// A period's duplicate identifiers, for a suite over the birth fixture: the
// program's rows (P::duplicateRows, flockbirthtest::DuplicateRow) in place of
// the register's, the pairs of dam and identifier found in 2025 (P::duplicatePairs,
// "dam|identifier"), none in 2026. P names the program's records (Records).
#define FLOCK_DUPLICATE_IDS_CASE(Suite, P)                                                                              \
    TEST_P(Suite, DuplicateIdentifiersOfAPeriod)                                                                        \
    {                                                                                                                   \
        duplicateRows(P::duplicateRows);                                                                                \
        QStringList got;                                                                                                \
        for (const auto &p : flock::flockDuplicateIds<P::Records>(*session, day(2025, 1, 1), day(2025, 12, 31)))       \
            got << p.first + QStringLiteral("|") + p.second;                                                            \
        EXPECT_EQ(got, P::duplicatePairs);                                                                              \
        EXPECT_TRUE(flock::flockDuplicateIds<P::Records>(*session, day(2026, 1, 1), day(2026, 12, 31)).isEmpty());     \
    }
