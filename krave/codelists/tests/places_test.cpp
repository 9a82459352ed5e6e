// Places and districts: the lists and forms with their lookups, delete refused
// while rows use a place or district, picking, the field prints, the breed
// choice with its confirmed place correction, and the places report.

#include "codelistsfixture.h"

#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/ZLaktac.h"

#include "krave/codelists/kravecodelistvalues.h"
#include "krave/codelists/placesreport.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/tests/support/shownwindows.h"
#include "reportgolden.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTabBar>

using namespace Qt::StringLiterals;
using namespace codelists_test;

namespace {

// Runs the places and districts windows against the base fixture's rows and checks the screen, the
// table and the programs started. Lists are opened either from the menu with startList or as
// pickers with callWindow, and the two differ in what they show and return. Forms are served by
// handlers registered before the click that opens them; a handler can register another for a
// picker that its own form will open. Questions are answered by the message double with an answer
// set beforehand, and calls to other programs are collected in called instead of being looked for
// on screen.
class PlacesTest : public CodeListFixture
{
protected:
    QComboBox *breeds(ui::ListWindow *list) { return list->widget()->findChild<QComboBox *>(u"rasa"_s); }
    QCheckBox *scores(ui::ListWindow *list) { return list->widget()->findChild<QCheckBox *>(u"ocene"_s); }
    void chooseBreed(ui::ListWindow *list, const QString &breed)
    {
        QComboBox *box = breeds(list);
        const int index = box->findText(breed);
        // findText gives -1 for a breed that is not offered, so the helper stops before choosing
        // it.
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so it is sent by hand. Events are then run so that work queued by the choice is done
        // before the caller checks.
        emit box->activated(index);
        QApplication::processEvents();
    }
    // The query must name its one parameter :k. Queries with more parameters call scalar directly.
    QString text(const QString &sql, const QString &key)
    {
        return scalar(sql, {{u"k"_s, key}}).toString();
    }
};

TEST_F(PlacesTest, InsertLooksUpOrganisationAndDistrictAndChangeWritesBack)
{
    ui::ListWindow *list = startList(u"BrowseMesta"_s);
    ASSERT_TRUE(list);
    EXPECT_EQ(column(*list->list(), 0), (QStringList{u"21000"_s, u"21400"_s, u"22000"_s, u"25000"_s}));
    // The row holds only the codes of its organisation and district; the list shows the names
    // looked up for them.
    EXPECT_EQ(list->list()->row(2)->texts.value(4), u"PSS Sombor"_s);
    EXPECT_EQ(list->list()->row(2)->texts.value(5), u"Sremski"_s);

    int pickerCalls = 0;
    whenOpen(u"UpdateMesta"_s, [&](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        EXPECT_EQ(form.window()->windowTitle(), u"Record Will Be Added"_s);
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"23000"_s));
        EXPECT_TRUE(enter(form, u"Naziv mesta"_s, u"Zrenjanin"_s));
        EXPECT_TRUE(enter(form, u"PTT"_s, u"23000"_s));
        // A code that no organisation has opens the organisations to choose from.
        whenOpen(u"BrowseSluzbe"_s, [&](ui::WindowController &picker) {
            // Counted so that the test can tell one opening from none and from a second one at OK.
            ++pickerCalls;
            auto &l = static_cast<ui::ListWindow &>(picker);
            // Codes are shown with two digits, so organisation 2 is looked for as 02.
            ASSERT_TRUE(moveTo(&l, u"02"_s));
            l.button(u"select"_s)->click();
        });
        // Organisation 5 does not exist. The entry still succeeds, because the picker supplies 2
        // in its place.
        EXPECT_TRUE(enter(form, u"R.O.O."_s, u"5"_s));
        ui::FormField *organisation = form.fieldByPrompt(u"R.O.O."_s);
        EXPECT_EQ(organisation->displayText(), u"02"_s);
        // Makes sure that both labels exist before they are indexed.
        ASSERT_EQ(organisation->shownBeside().size(), 2);
        EXPECT_EQ(organisation->shownBeside()[0]->text(), u"PSS Sombor"_s);
        EXPECT_EQ(organisation->shownBeside()[1]->text(), u"odeljenje 2"_s);
        EXPECT_TRUE(enter(form, u">>>"_s, u"12"_s));
        // District 3 exists, so its name appears beside the field without a picker.
        EXPECT_TRUE(enter(form, u"Okrug"_s, u"3"_s));
        EXPECT_EQ(form.fieldByPrompt(u"Okrug"_s)->shownBeside().value(0)->text(), u"Sremski"_s);
        EXPECT_TRUE(enter(form, u"Smotra"_s, u"15.05.2025"_s));
        EXPECT_TRUE(form.pressOk());
    });
    click(list, u"insert"_s);
    EXPECT_EQ(pickerCalls, 1);
    // The picked code 2 is stored, not the 5 that was typed.
    EXPECT_EQ(scalar(u"SELECT SH_SLUZBE FROM {MESTA} WHERE SH_MESTA = '23000'"_s).toInt(), 2);
    EXPECT_EQ(scalar(u"SELECT DANKONTROLE FROM {MESTA} WHERE SH_MESTA = '23000'"_s).toInt(), 12);
    // Dates are kept as day numbers, so the typed 15.05.2025 is compared through dayNumber.
    EXPECT_EQ(scalar(u"SELECT DATUMSMOTRE FROM {MESTA} WHERE SH_MESTA = '23000'"_s).toInt(), core::dayNumber(2025, 5, 15));
    EXPECT_EQ(list->list()->current()->texts.value(1), u"Zrenjanin"_s);

    whenOpen(u"UpdateMesta"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        EXPECT_EQ(form.window()->windowTitle(), u"Record Will Be Changed"_s);
        // The district's name must already stand beside the code when the form opens, before
        // anything is entered.
        EXPECT_EQ(form.fieldByPrompt(u"Okrug"_s)->shownBeside().value(0)->text(), u"Sremski"_s);
        EXPECT_TRUE(enter(form, u"Opština"_s, u"Zrenjanin grad"_s));
        EXPECT_TRUE(form.pressOk());
    });
    click(list, u"change"_s);
    EXPECT_EQ(text(u"SELECT OPSTINA FROM {MESTA} WHERE SH_MESTA = :k"_s, u"23000"_s), u"Zrenjanin grad"_s);
}

TEST_F(PlacesTest, ViewedAllFieldsAreReadOnlyAndOkSavesNothing)
{
    ui::ListWindow *list = startList(u"BrowseMesta"_s);
    whenOpen(u"UpdateMesta"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        EXPECT_EQ(form.window()->windowTitle(), u"View Record"_s);
        int fields = 0;
        for (ui::FormField *f : form.fields()) {
            // Skips fields that are not bound to a column or only display something, as these
            // cannot be edited in the first place.
            if (!f->ref().isValid() || f->kind() == ui::FieldKind::Display)
                continue;
            ++fields;
            EXPECT_TRUE(f->isReadOnly()) << f->prompt().toStdString();
            // A lookup button left enabled would offer a way to change a field that is read-only.
            if (f->lookupButton()) {
                EXPECT_FALSE(f->lookupButton()->isEnabled());
            }
        }
        // Guards the loop: had it skipped every field, its checks would pass without testing
        // anything.
        EXPECT_EQ(fields, 9);
        // Types into a locked field on purpose. The table read after OK must still give Novi Sad.
        form.fieldByPrompt(u"Naziv mesta"_s)->typeText(u"Nešto"_s);
        EXPECT_TRUE(form.pressOk());
    });
    click(list, u"view"_s);
    EXPECT_EQ(text(u"SELECT NAZIV FROM {MESTA} WHERE SH_MESTA = :k"_s, u"21000"_s), u"Novi Sad"_s);
}

TEST_F(PlacesTest, APlaceInUseIsNotDeletedAnUnusedOneIs)
{
    // One owner living in 21000 is enough to make that place undeletable, while 21400 has none.
    herd.owner(u"0001"_s, u"Petrović Petar"_s, u"21000"_s);
    ui::ListWindow *list = startList(u"BrowseMesta"_s);
    ASSERT_TRUE(moveTo(list, u"21000"_s));
    click(list, u"delete"_s);
    EXPECT_EQ(messages->messages().last().caption, u"Referential Integrity Delete Error"_s);
    EXPECT_EQ(count(krave::MESTA::def()), 4);
    ASSERT_TRUE(moveTo(list, u"21400"_s));
    click(list, u"delete"_s);
    EXPECT_EQ(count(krave::MESTA::def()), 3);
    // With 21400 gone, the highlight moves to the next place, 22000, and not back to the top.
    EXPECT_EQ(list->list()->current()->texts.value(0), u"22000"_s);
}

TEST_F(PlacesTest, PickedFromAnotherWindowThePlaceIsInTheRecordBuffer)
{
    EXPECT_EQ(callWindow(u"BrowseMesta"_s, ui::RequestCode::Select,
                         [](ui::WindowController &c) {
                             auto &l = static_cast<ui::ListWindow &>(c);
                             EXPECT_FALSE(l.button(u"owners"_s)->isVisible());
                             // The second tab orders by name, so Bačka Palanka comes first. The
                             // name stands in column 1, which moveTo is told to search.
                             l.tabs()->setCurrentIndex(1);
                             EXPECT_EQ(column(*l.list(), 1).first(), u"Bačka Palanka"_s);
                             ASSERT_TRUE(moveTo(&l, u"Čortanovci"_s, 1));
                             l.button(u"select"_s)->click();
                         }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(session->record<krave::MESTA>().SH_MESTA, u"22000"_s);
    // Without a handler nothing is picked, and the caller sees Cancelled instead of Completed.
    EXPECT_EQ(callWindow(u"BrowseMesta"_s, ui::RequestCode::Select), ui::ResponseCode::Cancelled);

    // Opened to view: nothing is changed and no form runs.
    EXPECT_EQ(callWindow(u"BrowseMesta"_s, ui::RequestCode::View,
                         [](ui::WindowController &c) {
                             auto &l = static_cast<ui::ListWindow &>(c);
                             EXPECT_FALSE(l.button(u"insert"_s)->isEnabled());
                             EXPECT_FALSE(l.button(u"delete"_s)->isEnabled());
                             // Even a direct request for the view form is turned down when the
                             // list itself was opened to view.
                             EXPECT_EQ(l.callUpdate(ui::RequestCode::View), ui::ResponseCode::Cancelled);
                         }),
              ui::ResponseCode::Completed);
}

TEST_F(PlacesTest, FieldPrintsNeedRowsAndWorkOnTheHighlightedPlace)
{
    // The table is emptied before the list starts, so the list opens without a row to work on.
    ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {MESTA}"_s).exec());
    ui::ListWindow *list = startList(u"BrowseMesta"_s);
    ASSERT_TRUE(list);
    const QStringList needRows{u"exportFarm"_s, u"blankScores"_s, u"sampling"_s, u"blankRecord"_s, u"blankCows"_s,
                               u"blankHeifers"_s, u"samplesHanded"_s, u"print"_s, u"heiferSheets"_s};
    // Checks both ways: actions in needRows must be disabled and all others enabled. An action
    // added to the declaration has to fit one of the two.
    for (const ui::ListAction &a : list->declaration().actions)
        EXPECT_EQ(list->button(a.name)->isEnabled(), !needRows.contains(a.name)) << a.name.toStdString();
    whenOpen(u"UpdateMesta"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"24000"_s));
        EXPECT_TRUE(enter(form, u"Naziv mesta"_s, u"Subotica"_s));
        EXPECT_TRUE(enter(form, u"R.O.O."_s, u"1"_s));
        EXPECT_TRUE(enter(form, u"Okrug"_s, u"1"_s));
        EXPECT_TRUE(form.pressOk());
    });
    click(list, u"insert"_s);
    // One inserted place is enough to enable every action that needs a row.
    for (const QString &name : needRows)
        EXPECT_TRUE(list->button(name)->isEnabled()) << name.toStdString();
    EXPECT_EQ(list->button(u"exportFarm"_s)->text(), u"EXPORT FARM LISTA"_s);
    // The pop-up menu holds nine of the prints in an order of its own; those
    // of a breed only while one is chosen.
    auto menu = [&] {
        QStringList out;
        // menuActions gives positions in the declaration's actions, in the menu's own order, so
        // each text is looked up by index.
        for (int i : list->menuActions())
            out << list->declaration().actions[i].text;
        return out;
    };
    // Without a breed five entries remain; the four that depend on a breed join them below to make
    // nine.
    EXPECT_EQ(menu(), (QStringList{u"EXPORT FARM LISTA"_s, u"&ISPIS"_s, u"Raspored uzorkovanja"_s,
                                   u"Evidencija predatih uzoraka"_s, u"RADNI LISTOVI (&junice)"_s}));
    // Choosing a breed asks whether to correct the places. The answer must be set before the
    // choice, and 2 declines.
    messages->setAnswer(2);
    chooseBreed(list, u"HF"_s);
    EXPECT_EQ(menu(), (QStringList{u"EXPORT FARM LISTA"_s, u"&ISPIS"_s, u"BLANKO ZAPISNIK"_s, u"Raspored uzorkovanja"_s,
                                   u"BLANKO L.O."_s, u"Evidencija predatih uzoraka"_s, u"K"_s, u"J"_s,
                                   u"RADNI LISTOVI (&junice)"_s}));
    list->runAction(list->menuActions().first());   // the menu's "EXPORT FARM LISTA"
    // value(0) gives an empty string if nothing was called, so the check fails without reading
    // past the end.
    EXPECT_EQ(called.value(0), u"ExportFarmLista 24000"_s);
    // Cleared so that the next check sees only the two button clicks.
    called.clear();
    click(list, u"exportFarm"_s);
    click(list, u"owners"_s);
    // Both calls carry the highlighted place 24000; the owners' list is also told which order to
    // open in.
    EXPECT_EQ(called, (QStringList{u"ExportFarmLista 24000"_s, u"BrowseVLASNICIByVLA:Po_ShMesta 24000"_s}));
}

TEST_F(PlacesTest, ChoosingABreedShowsItsControlsAndCorrectsPlacesOnlyWhenConfirmed)
{
    herd.owner(u"0001"_s, u"Petrović Petar"_s, u"21000"_s);
    herd.owner(u"0002"_s, u"Jovanović Jovan"_s, u"25000"_s);
    herd.animal(u"RS01"_s, u"0001"_s, at(u"25000"_s, u"HF"_s, u"T-101"_s));   // place not the owner's
    herd.animal(u"RS02"_s, u"0002"_s, at(u"25000"_s, u"HF"_s, u"T-102"_s));   // already right
    herd.animal(u"RS03"_s, u"0404"_s, at(u"22000"_s, u"HF"_s, u"T-103"_s));   // owner unknown
    // RS01 was bought from 0002: the events and the closed lactation under 0002 are history.
    herd.event(u"RS01"_s, recordAt(u"P1"_s, u"0002"_s, u"21000"_s));
    // P2 is recorded under RS01's present owner 0001 but in the wrong place, so it should move to
    // 21000.
    herd.event(u"RS01"_s, recordAt(u"P2"_s, u"0001"_s, u"22000"_s));
    herd.lactation(u"RS01"_s, 1, keptAt<krave::ZLaktac>(u"0002"_s, u"21000"_s));
    herd.lactation(u"RS01"_s, 2, keptAt<krave::ZLaktac>(u"0001"_s, u"25000"_s));
    herd.lactation(u"RS03"_s, 1, keptAt<krave::ZLaktac>(u"0404"_s, u"22000"_s));
    // Works on a copy of the period and hands it back with setPeriod. SIM is set so that the list
    // has a breed in the program's state that it must not show on opening.
    ui::Period period = state->period();
    period.breed = u"SIM"_s;
    state->setPeriod(period);

    ui::ListWindow *list = startList(u"BrowseMesta"_s);
    ASSERT_TRUE(list);
    // Opened from the menu, no breed is chosen: the breed's prints are hidden.
    EXPECT_TRUE(breeds(list)->currentText().isEmpty());
    EXPECT_EQ(breeds(list)->count(), 4);
    // These are the four prints that depend on a breed; the score check box follows the same rule.
    const QStringList byBreed{u"blankScores"_s, u"blankRecord"_s, u"blankCows"_s, u"blankHeifers"_s};
    for (const QString &name : byBreed)
        EXPECT_FALSE(list->button(name)->isVisible()) << name.toStdString();
    EXPECT_FALSE(scores(list)->isVisible());

    // Declined: the breed is chosen, nothing is corrected.
    messages->setAnswer(2);
    chooseBreed(list, u"HF"_s);
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_EQ(messages->messages()[0].caption, u"KOREKCIJA MESTA..."_s);
    // The breed reaches the program's state even though the correction was declined.
    EXPECT_EQ(state->period().breed, u"HF"_s);
    for (const QString &name : byBreed)
        EXPECT_TRUE(list->button(name)->isVisible()) << name.toStdString();
    EXPECT_TRUE(scores(list)->isVisible());
    // RS01 still stands in 25000, so declining changed nothing.
    EXPECT_EQ(text(u"SELECT SH_MESTA FROM {GRLA} WHERE IDG = :k"_s, u"RS01"_s), u"25000"_s);

    // Confirmed: animals follow their owners; events and closed lactations the
    // owner recorded on them, whose code stays.
    messages->setAnswer(1);
    // The animals were entered as HF while SIM is chosen here, so the correction is not limited to
    // the chosen breed.
    chooseBreed(list, u"SIM"_s);
    EXPECT_EQ(text(u"SELECT SH_MESTA FROM {GRLA} WHERE IDG = :k"_s, u"RS01"_s), u"21000"_s);
    EXPECT_EQ(text(u"SELECT SH_MESTA FROM {GRLA} WHERE IDG = :k"_s, u"RS02"_s), u"25000"_s);
    EXPECT_EQ(text(u"SELECT SH_MESTA FROM {GRLA} WHERE IDG = :k"_s, u"RS03"_s), u"22000"_s);
    // SQL joins three columns into one value, which checks the place, the unchanged owner and the
    // tattoo in one comparison. P1 follows its recorded owner 0002 to 25000.
    EXPECT_EQ(text(u"SELECT SH_MESTA || '/' || SH_VLASNIKA || '/' || TETOVIR_GR FROM {Promene} WHERE RECID = :k"_s, u"P1"_s),
              u"25000/0002/T-101"_s);
    EXPECT_EQ(text(u"SELECT SH_MESTA || '/' || SH_VLASNIKA || '/' || TETOVIR_GR FROM {Promene} WHERE RECID = :k"_s, u"P2"_s),
              u"21000/0001/T-101"_s);
    // In standard SQL joining a null makes the whole value null, so a missing tattoo is turned
    // into an empty string.
    const QString lactation = u"SELECT SH_MESTA || '/' || SH_VLASNIKA || '/' || COALESCE(TETOVIR_GR, '') FROM {ZLaktac} "
                              u"WHERE IDG = :k AND RBR = :n"_s;
    // The two lactations of one cow part ways: the first follows 0002 to 25000, the second follows
    // 0001 to 21000.
    EXPECT_EQ(scalar(lactation, {{u"k"_s, u"RS01"_s}, {u"n"_s, 1}}).toString(), u"25000/0002/T-101"_s);
    EXPECT_EQ(scalar(lactation, {{u"k"_s, u"RS01"_s}, {u"n"_s, 2}}).toString(), u"21000/0001/T-101"_s);
    // Owner 0404 is unknown, so the row is left alone and does not receive the tattoo T-103
    // either.
    EXPECT_EQ(scalar(lactation, {{u"k"_s, u"RS03"_s}, {u"n"_s, 1}}).toString(), u"22000/0404/"_s);

    // The report date is the program's, shown and changed in the list.
    auto *date = list->widget()->findChild<QLineEdit *>(u"danas"_s);
    ASSERT_TRUE(date);
    date->setText(u"15/10/25"_s);
    // setText does not emit editingFinished, so the signal that ends a user's entry is sent by
    // hand.
    emit date->editingFinished();
    // The two-digit year 25 is read as 2025.
    EXPECT_EQ(state->period().reportDate, core::dayNumber(2025, 10, 15));
    EXPECT_EQ(date->text(), u"15/10/25"_s);

    // The check box keeps its value for the blank records.
    scores(list)->setChecked(true);
    // The value is kept outside the list, where the blank record can read it.
    EXPECT_TRUE(krave::codeListValues().scoresOnBlankRecord);
    scores(list)->setChecked(false);
    // The blank record prints the highlighted place.
    ASSERT_TRUE(moveTo(list, u"25000"_s));
    click(list, u"blankRecord"_s);
    EXPECT_EQ(called.last(), u"BlankoPoRasi 25000"_s);
}

TEST_F(PlacesTest, PlacesReportPrintsInEachOrder)
{
    addOrganisation(3, u"PSS Kikinda"_s, 0);
    // The lower-case name brings letter case into the order by name; the expected files fix where
    // it lands.
    addPlace(u"23300"_s, u"ada"_s, 3, 1);
    addPlace(u"11000"_s, u"Zemun"_s, 0, 1);   // no organisation: still listed
    const QStringList names = krave::placesOrderNames();
    // The names must stand in the order of PlacesOrder, because the loop uses the same index for
    // both.
    ASSERT_EQ(names, (QStringList{u"PO_SIFRI"_s, u"PO_NAZIVU"_s, u"Po_Sluzbi"_s}));
    for (int i = 0; i < 3; ++i) {
        // A new renderer for each order keeps one report's text out of the next.
        report::TextRenderer text;
        ASSERT_TRUE(krave::printPlaces(*session, krave::PlacesOrder(i), text));
        // The file name comes from the order's name in lower case: PO_SIFRI is compared with
        // places_po_sifri.txt.
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/places_%1.txt").arg(names[i].toLower()));
    }
}

TEST_F(PlacesTest, PlacesReportGivenUpAtTheOrderChoicePrintsNothing)
{
    ui::ListWindow *list = startList(u"BrowseMesta"_s);
    QString title, prompt;
    QStringList orders;
    // The order's dialog is read and given up as it shows.
    const uitest::WhenShown answer(u"selectOrder"_s, [&](QWidget *shown) {
        auto *dialog = qobject_cast<QDialog *>(shown);
        // Title, prompt and orders are copied out here, since the dialog is closed by the time
        // they are checked.
        title = dialog->windowTitle();
        prompt = dialog->findChild<QLabel *>()->text();
        auto *items = dialog->findChild<QListWidget *>();
        for (int i = 0; i < items->count(); ++i)
            orders << items->item(i)->text();
        // Queued so that the dialog finishes showing and is then rejected from the event loop, as
        // if the user had closed it.
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    });
    click(list, u"print"_s);
    EXPECT_EQ(title, u"Select the Order"_s);
    EXPECT_EQ(prompt, u"Select the order to process the data."_s);
    // The orders by the captions the user knows them by, not by key names.
    EXPECT_EQ(orders, (QStringList{u"Šifra"_s, u"Naziv"_s, u"Stručna služba"_s}));
    // Giving up the choice ends only the print; the list stays open.
    EXPECT_TRUE(list->isOpen());
}

TEST_F(PlacesTest, DistrictsAreKeptAndTheirPrintIsNotDefined)
{
    ui::ListWindow *list = startList(u"BrowseTrezor"_s);
    ASSERT_TRUE(list);
    // District codes are shown with three digits, so 1 appears as 001 and the 4 typed below as
    // 004.
    EXPECT_EQ(column(*list->list(), 0), (QStringList{u"001"_s, u"002"_s, u"003"_s}));
    whenOpen(u"UpdateTrezor"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"4"_s));
        EXPECT_TRUE(enter(form, u"Naziv"_s, u"Banatski"_s));
        EXPECT_TRUE(enter(form, u"Mesto"_s, u"Zrenjanin"_s));
        EXPECT_TRUE(form.pressOk());
    });
    click(list, u"insert"_s);
    EXPECT_EQ(list->list()->current()->texts, (QStringList{u"004"_s, u"Banatski"_s, u"Zrenjanin"_s}));

    // Changing a district's code carries it into its places.
    ASSERT_TRUE(moveTo(list, u"003"_s));
    whenOpen(u"UpdateTrezor"_s, [](ui::WindowController &c) {
        auto &form = static_cast<ui::FormWindow &>(c);
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"9"_s));
        EXPECT_TRUE(form.pressOk());
    });
    click(list, u"change"_s);
    // Place 22000 belonged to district 3, so after the change from 3 to 9 it must hold 9.
    EXPECT_EQ(scalar(u"SELECT SHTREZORA FROM {MESTA} WHERE SH_MESTA = '22000'"_s).toInt(), 9);

    // District 1 is still used by places and is refused, while the new 4 has none and can go.
    ASSERT_TRUE(moveTo(list, u"001"_s));
    click(list, u"delete"_s);
    EXPECT_EQ(messages->messages().last().caption, u"Referential Integrity Delete Error"_s);
    ASSERT_TRUE(moveTo(list, u"004"_s));
    click(list, u"delete"_s);
    // Three districts and one insert make four; only the delete of 004 succeeds, which leaves
    // three.
    EXPECT_EQ(count(krave::Trezor::def()), 3);

    const qsizetype before = messages->messages().size();
    click(list, u"print"_s);
    // Exactly one message more than before, so the notice is not given twice, and last() below is
    // sure to be the new one.
    ASSERT_EQ(messages->messages().size(), before + 1);
    EXPECT_EQ(messages->messages().last().caption, u"Procedure not defined"_s);
    EXPECT_EQ(messages->messages().last().text, u"The Procedure IspisTrezor has not been defined."_s);

    // Picked by the place form's lookup.
    EXPECT_EQ(callWindow(u"BrowseTrezor"_s, ui::RequestCode::Select,
                         [](ui::WindowController &c) {
                             auto &l = static_cast<ui::ListWindow &>(c);
                             l.tabs()->setCurrentIndex(1);
                             // Looks the district up by name in column 1, on the tab ordered by
                             // name.
                             ASSERT_TRUE(moveTo(&l, u"Zapadnobački"_s, 1));
                             l.button(u"select"_s)->click();
                         }),
              ui::ResponseCode::Completed);
    // The record buffer holds the plain number 2, not the 002 that the list shows.
    EXPECT_EQ(session->record<krave::Trezor>().SHTREZORA, 2);
}

} // namespace
