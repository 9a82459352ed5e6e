// The pedigree order windows in a frame: a new order takes its number and one
// owner's animals, a taken number stops the save; the item list keeps the
// order's count after a delete; the item form fills a chosen animal by the
// form's rules and numbers the item; a locked, exported order offers the
// culling, refused to a user who may only look; "BG" has no request print;
// the certificates of an order's animals one by one.

#include "kravetestsupport.h"
#include "krave/herdbook/kraveextractprofile.h"
#include "families/cattle/extracts/extractlists.h"
#include "families/cattle/tests/extracts/printedtext.h"

#include "families/cattle/tests/extracts/cattleframefixture.h"

#include "krave/extracts/kravepedigreeorders.h"
#include "krave/extracts/kravepedigreeprints.h"
#include "krave/extracts/extractprocedures.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/PEDN.h"
#include "krave_dict/tables/PEDS.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/previewmodel.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "reportgolden.h"
#include "windowdriver.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

using namespace Qt::StringLiterals;

namespace {

// Opens the order and item windows in a real frame, types into their forms and checks the database
// and the recorded messages. The lists and forms work on the shared session, whose current PEDN
// record tells the item window and the prints which order they belong to. Tests that change rows
// by plain SQL must therefore reload the order or refresh the list before going on. Forms are
// driven from a callback while the call that opened them is still waiting, so every callback has
// to close its form. Most tests start from one owner with five animals.
const qint32 kPedigreeToday = core::dayNumber(2025, 8, 1);

class PedigreeWindowTest : public cattletest::FrameFixture<kravetest::EngineTest>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The frame's clock is set to the same day as kPedigreeToday, which the expected dates
        // rely on. The settings supply the organisation's name, address and PIB that a new order
        // is filled with.
        openFrame(u"Krave"_s,
                  {{u"NAZIVFIRME"_s, u"PSS Mačva"_s},
                   {u"Adresa"_s, u"Glavna 1"_s},
                   {u"Mesto"_s, u"Šabac"_s},
                   {u"PIB"_s, u"100200300"_s}},
                  QDateTime(QDate(2025, 8, 1), QTime(9, 30, 15)), &krave::registerExtractProcedures);
        // A failed assertion inside openFrame returns only from openFrame, so SetUp has to stop
        // here itself before it uses the session.
        if (HasFatalFailure())
            return;
        kravetest::Herd herd(*session);
        herd.office(4, u"ROO Mačva"_s)
            .place(u"P1"_s, u"Bogatić"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 4; })
            .owner(u"0012"_s, u"Petrović Marko"_s, u"P1"_s)
            .animal(u"C1"_s, u"0012"_s, [](krave::GRLA &g) { g.TETOVIR_GR = u"T1"_s; })
            .animal(u"C2"_s, u"0012"_s, [](krave::GRLA &g) {
                g.TETOVIR_GR = u"T2"_s;
                // JUNICA is what makes a new order list C2 as JUNICA, while the other animals it
                // takes become KRAVA.
                g.JUNICA = 1;
                g.DATUM = kPedigreeToday - 100;
            })
            .animal(u"C3"_s, u"0012"_s, [](krave::GRLA &g) { g.TETOVIR_GR = u"T3"_s; })
            .animal(u"C4"_s, u"0012"_s, [](krave::GRLA &g) { g.TETOVIR_GR = u"T4"_s; })
            .animal(u"C5"_s, u"0012"_s, [](krave::GRLA &g) {
                g.TETOVIR_GR = u"T5"_s;
                // C5 already has status I. A new order leaves it out and takes four of the five
                // animals, and the culling tests count from one such row, not from zero.
                g.STATUS = u"I"_s;
            });
    }
    // Puts the number into the key field, then fetches the order by it into the shared record. It
    // must run before the item window or a print is started, and again after the order was changed
    // by SQL, or they work with old values.
    void loadOrder(quint32 number)
    {
        shared->record<krave::PEDN>().BROJ = number;
        ASSERT_TRUE(shared->access<krave::PEDN>().open());
        ASSERT_TRUE(shared->access<krave::PEDN>().fetch(krave::PEDN::Key::PO_BROJU));
    }

    // A new order through the form, with `owner`'s animals.
    ui::ResponseCode newOrder(ui::ListWindow *w, const QString &number, const QString &owner)
    {
        // The last callback opens the form and waits, while the middle one acts on it. Number 0
        // leaves the numbering to the form, and an empty owner gives an order without items. The
        // result is the response of the list's insert.
        return uitest::callAndAct<ui::FormWindow>(
            u"UpdatePEDN"_s,
            [&](ui::FormWindow &form) {
                EXPECT_EQ(form.fieldByPrompt(u"PIB:"_s)->widget()->property("text").toString().trimmed(), u"100200300"_s);
                // The whole window, frame included, must fit a screen 768 pixels high.
                EXPECT_LE(form.window()->frameGeometry().height(), 768);
                // A picture of the form is saved only when the variable names a file; an ordinary
                // run skips this.
                if (const QString shot = qEnvironmentVariable("G32_FORM"); !shot.isEmpty())
                    form.window()->grab().save(shot);
                form.fieldByPrompt(u"BROJ:"_s)->typeText(number);
                form.window()->findChild<QLineEdit *>(u"PRVIVLASNIK"_s)->setText(owner);
                form.pressOk();
                // A refused save leaves the form open. Without the cancel the waiting insert would
                // not return; with it the caller gets Cancelled, which tells a refusal from a
                // completed save.
                if (form.isOpen())
                    form.pressCancel();
            },
            [&] { return w->callUpdate(ui::RequestCode::Insert); });
    }

};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, PedigreeWindowTest, KRAVE_ENGINES);

// The organisation's address without its place: the order's addresses show
// the address alone, no comma after it.
TEST_P(PedigreeWindowTest, ANewOrderWithoutTheOrganisationsPlaceHasNoLoneComma)
{
    ui::MessageRecorder messages(1);
    // The place must be emptied before the order is made, because the addresses are put together
    // from the settings when the form fills the new order.
    ui::AppState::instance().setSetting(u"Mesto"_s, QString());
    ui::ListWindow *w = start(u"PedigreNalozi"_s);
    ASSERT_TRUE(w);
    EXPECT_EQ(newOrder(w, u"0"_s, u"0012"_s), ui::ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT ADRESA_PED, ADRESA_FAK FROM {PEDN}"_s), QStringList{u"Glavna 1|Glavna 1"_s});
}

TEST_P(PedigreeWindowTest, ANewOrderTakesAnOwnersAnimalsAndItsItemsKeepTheCount)
{
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"PedigreNalozi"_s);
    ASSERT_TRUE(w);
    // The table is empty, so number 0 becomes order 1.
    EXPECT_EQ(newOrder(w, u"0"_s, u"0012"_s), ui::ResponseCode::Completed);
    // The count is 4 although the owner has five animals, since C5 is left out. The address is
    // joined from two settings, Glavna 1 and Šabac, with a comma.
    EXPECT_EQ(rows(u"SELECT BROJ, DATUM, NS_BG, NAZIV_PED, ADRESA_FAK, BROJGRLA FROM {PEDN}"_s),
              QStringList{u"1|%1|NS|PSS Mačva|Glavna 1, Šabac|4"_s.arg(kPedigreeToday)});
    EXPECT_EQ(rows(u"SELECT RB, ID, KATEGORIJA FROM {PEDS} WHERE BROJ = 1 ORDER BY RB"_s),
              (QStringList{u"1|C1|KRAVA"_s, u"2|C2|JUNICA"_s, u"3|C3|KRAVA"_s, u"4|C4|KRAVA"_s}));

    // A taken number stops the save.
    EXPECT_EQ(newOrder(w, u"1"_s, QString()), ui::ResponseCode::Cancelled);
    // The list is checked first because last() on an empty list is not allowed.
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().last().text, u"Pedigre sa tim rednim brojem već postoji!"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDN}"_s), QStringList{u"1"_s});

    // The items: a deleted item lowers the order's count.
    loadOrder(1);
    ui::ListWindow *items = start(u"PedigreStavke"_s);
    ASSERT_TRUE(items);
    EXPECT_EQ(items->list()->rowCount(), 4);
    // The row is removed behind the list's back, so the stored count is still 4 here. Refreshing
    // the list and letting its events run is what brings it down to 3.
    exec(u"DELETE FROM {PEDS} WHERE BROJ = 1 AND RB = 4"_s);
    items->list()->refresh();
    QApplication::processEvents();
    EXPECT_EQ(rows(u"SELECT BROJGRLA FROM {PEDN} WHERE BROJ = 1"_s), QStringList{u"3"_s});

    // A new item: the chosen animal fills it by the form's rules, the number follows, and the count.
    const auto added = uitest::callAndAct<ui::FormWindow>(
        u"UpdatePEDS"_s,
        [](ui::FormWindow &form) {
            // Typing alone fills nothing; accepting the field looks the animal up and fills the
            // rest of the item from it.
            form.fieldByPrompt(u"ID:"_s)->typeText(u"C2"_s);
            EXPECT_TRUE(form.fieldByPrompt(u"ID:"_s)->accept());
            EXPECT_TRUE(form.pressOk());
        },
        [&] { return items->callUpdate(ui::RequestCode::Insert); });
    EXPECT_EQ(added, ui::ResponseCode::Completed);
    // Three items are left, so the new one gets RB 4. The item form gives C2 the category TELE,
    // while the new order gave the same animal JUNICA: the two ways of adding an item follow
    // different rules. C2 is now on the order twice, which is accepted.
    EXPECT_EQ(rows(u"SELECT RB, ID, KATEGORIJA, SH_ODG, NAZIV_O, MESTO_O, NAZIV_ROO, NAZIV_OOO, DATUM_PROD FROM {PEDS} "
                   "WHERE BROJ = 1 AND RB = 4"_s),
              QStringList{u"4|C2|TELE|0012|Petrović Marko|Bogatić|ROO Mačva|PSS Mačva|%1"_s.arg(kPedigreeToday)});
    EXPECT_EQ(rows(u"SELECT BROJGRLA FROM {PEDN} WHERE BROJ = 1"_s), QStringList{u"4"_s});

    // An item number the order has already: told, and nothing saved.
    const auto taken = uitest::callAndAct<ui::FormWindow>(
        u"UpdatePEDS"_s,
        [](ui::FormWindow &form) {
            // The typed 2 takes the place of the number that the form would give, and it belongs
            // to C2 already.
            form.fieldByPrompt(u"RB:"_s)->typeText(u"2"_s);
            EXPECT_TRUE(form.fieldByPrompt(u"RB:"_s)->accept());
            form.fieldByPrompt(u"ID:"_s)->typeText(u"C3"_s);
            EXPECT_TRUE(form.fieldByPrompt(u"ID:"_s)->accept());
            form.pressOk();
            if (form.isOpen())
                form.pressCancel();
        },
        [&] { return items->callUpdate(ui::RequestCode::Insert); });
    EXPECT_EQ(taken, ui::ResponseCode::Cancelled);
    EXPECT_EQ(messages.messages().last().text, u"Otpremnica sa tim rednim brojem već postoji!"_s);
    // Four rows with a highest RB of 4 rule out an added item, and the next check rules out that
    // C3 has overwritten the item of C2.
    EXPECT_EQ(rows(u"SELECT COUNT(*), MAX(RB) FROM {PEDS} WHERE BROJ = 1"_s), QStringList{u"4|4"_s});
    EXPECT_EQ(rows(u"SELECT ID FROM {PEDS} WHERE BROJ = 1 AND RB = 2"_s), QStringList{u"C2"_s});
    items->window()->close();
    QApplication::processEvents();
}

// The orders' list shows its columns with their own pictures: the animals' count in thirteen places and the
// value with its decimals in fifteen.
TEST_P(PedigreeWindowTest, TheOrdersListShowsEachColumnInItsPicture)
{
    ui::ListWindow *w = start(u"PedigreNalozi"_s);
    ASSERT_TRUE(w);
    QStringList columns;
    // Header and picture are joined into one string per column, so a single comparison covers the
    // columns, their order and their formats. The upper case makes the letter case of a picture
    // irrelevant.
    for (const ui::ListColumn &c : w->list()->declaration().columns)
        columns << c.header + u' ' + c.picture.toUpper();
    EXPECT_EQ(columns, (QStringList{u"BROJ @N06"_s, u"DATUM @D5"_s, u"NAZIV @S50"_s, u"RASA @S25"_s, u"BROJ GRLA @N13"_s,
                                    u"KOD ZA IZVOZ @S19"_s, u"DATUM KODA @D5B"_s, u"VREDNOST @N15.2B"_s, u"PL. @S1"_s}));
    // The hand-over carries its icon beside its text.
    ASSERT_TRUE(w->button(u"export"_s));
    EXPECT_EQ(w->button(u"export"_s)->text(), u"IZVOZ"_s);
    EXPECT_FALSE(w->button(u"export"_s)->icon().isNull());
    w->window()->close();
    QApplication::processEvents();
}

// The order's form: its prompts over their fields in their pictures, the value with two decimals in
// fifteen places and no sign.
TEST_P(PedigreeWindowTest, TheOrderFormShowsEachFieldInItsPicture)
{
    // The order is inserted directly, because the form is opened for a change and needs a row to
    // stand on.
    datatest::insertRow<krave::PEDN>(*session, [](krave::PEDN &o) { o.BROJ = 1; });
    ui::ListWindow *w = start(u"PedigreNalozi"_s);
    ASSERT_TRUE(w);
    QStringList fields;
    const auto opened = uitest::callAndAct<ui::FormWindow>(
        u"UpdatePEDN"_s,
        [&](ui::FormWindow &form) {
            // Only fields bound to a table column are listed. The reference is tested first, as
            // its table is used to find the column's name.
            for (const ui::FormField *f : form.fields())
                if (f->ref().isValid())
                    fields << f->prompt() + u' ' + QString::fromLatin1(f->ref().table->fields[f->ref().field].name) + u' '
                                  + f->picture().text().toUpper();
            // Closing without saving lets the waiting change call return, with Cancelled.
            form.pressCancel();
        },
        [&] { return w->callUpdate(ui::RequestCode::Change); });
    EXPECT_EQ(opened, ui::ResponseCode::Cancelled);
    EXPECT_EQ(fields, (QStringList{u"BROJ: BROJ @N06"_s, u"DATUM: DATUM @D5"_s, u"IZABERI GOO NS_BG @S2"_s,
                                   u"RASA: RASA @S25"_s, u"NAZIV: NAZIV_PED @S50"_s, u"ADRESA: ADRESA_PED @S50"_s,
                                   u"NAZIV: NAZIV_FAK @S50"_s, u"ADRESA: ADRESA_FAK @S50"_s, u"PIB: PIB_FAK @S15"_s,
                                   u"VREDNOST: VREDNOST @N15.2"_s, u"PLAĆENO PLACENO @N3"_s, u"ZAKLJUČAN GOTOV @N3"_s,
                                   u"NAZIV: NAZIV_V @S30"_s, u"ADRESA: ADRESA_V @S30"_s, u"MESTO: MESTO_V @S30"_s}));
    w->window()->close();
    QApplication::processEvents();
}

// An identifier the register does not hold, and the animals' list closed with no
// choice: the form empties the identifier and its breeder, and the refusal names
// the identifier as it was typed.
TEST_P(PedigreeWindowTest, AnUnknownIdentifierLeftWithoutAChoiceIsNamedInTheRefusal)
{
    ui::MessageRecorder messages(1);
    int picks = 0;
    // The real animal picker is taken out of the registry and replaced by one that counts its
    // calls and chooses nothing. This has to happen before the form looks the picker up.
    registry.remove(cattle::pedigreeAnimalPicker());
    registry.add(cattle::pedigreeAnimalPicker(), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&picks](const ui::ProcedureCall &) {
                     ++picks;
                     return ui::ResponseCode::Cancelled;
                 });
    datatest::insertRow<krave::PEDN>(*session, [](krave::PEDN &o) { o.BROJ = 1; });
    loadOrder(1);
    ui::ListWindow *items = start(u"PedigreStavke"_s);
    ASSERT_TRUE(items);
    QString shownAfter;
    uitest::callAndAct<ui::FormWindow>(
        u"UpdatePEDS"_s,
        [&](ui::FormWindow &form) {
            ui::FormField &id = *form.fieldByPrompt(u"ID:"_s);
            id.setFocus();
            id.typeText(u"XX999"_s);
            // Accepting an unknown identifier opens the picker, and since that returns no choice,
            // the field refuses.
            EXPECT_FALSE(id.accept());
            // The text is read while the form is still open; after the cancel the field may no
            // longer be used.
            shownAfter = id.displayText().trimmed();
            form.pressCancel();
        },
        [&] { return items->callUpdate(ui::RequestCode::Insert); });
    // One call exactly: the picker was offered, and not a second time after it was closed without
    // a choice.
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(shownAfter, QString());
    ASSERT_FALSE(messages.messages().isEmpty());
    // The field is empty by now, so the typed XX999 has to be kept aside for the message before
    // the field is cleared.
    EXPECT_EQ(messages.messages().last().text,
              u"ID: „XX999“ ne postoji u šifarniku. Upišite postojeću šifru ili je izaberite sa liste."_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PEDS}"_s), QStringList{u"0"_s});
    items->window()->close();
    QApplication::processEvents();
}

// The item's form: its tabs' prompts over their fields in their pictures, the
// show's year in four places with leading zeros and blank when 0.
TEST_P(PedigreeWindowTest, TheItemFormShowsEachFieldInItsPicture)
{
    datatest::insertRow<krave::PEDN>(*session, [](krave::PEDN &o) { o.BROJ = 1; });
    // The item is inserted directly to give the change form a row. No animal is needed for it,
    // since only the fields' layout is read.
    datatest::insertRow<krave::PEDS>(*session, [](krave::PEDS &i) {
        i.BROJ = 1;
        i.RB = 1;
        i.GODSMOTRA = 0;
    });
    loadOrder(1);
    ui::ListWindow *items = start(u"PedigreStavke"_s);
    ASSERT_TRUE(items);
    QStringList fields;
    const auto opened = uitest::callAndAct<ui::FormWindow>(
        u"UpdatePEDS"_s,
        [&](ui::FormWindow &form) {
            // The table is compared too, so a field bound to a table other than PEDS does not
            // enter the list.
            for (const ui::FormField *f : form.fields())
                if (f->ref().isValid() && f->ref().table == &krave::PEDS::def())
                    fields << f->prompt() + u' ' + QString::fromLatin1(f->ref().table->fields[f->ref().field].name) + u' '
                                  + f->picture().text().toUpper();
            form.pressCancel();
        },
        [&] { return items->callUpdate(ui::RequestCode::Change); });
    EXPECT_EQ(opened, ui::ResponseCode::Cancelled);
    // The B at the end of a picture blanks a zero. In N04B the leading 0 asks for zeros up to four
    // places, so the year 0 shows as nothing and not as 0000.
    EXPECT_EQ(fields, (QStringList{u"RB: RB @N6"_s, u"ODGAJIVAČ SH_ODG @S4"_s, u"ID: ID @S20"_s,
                                   u"BROJ IZ GME: HB @S15"_s, u"DEO U GME: DEOGME @S1"_s,
                                   u"KATEGORIJA: KATEGORIJA @S20"_s, u"DATUM: DATUMR @D5"_s, u"BROJ REG.: REGBR @S20"_s,
                                   u"RB.SMOTRA: RBSMOTRA @N13B"_s, u"GODINA: GODSMOTRA @N04B"_s,
                                   u"DATUM OS: DATUM_OS @D5B"_s, u"BIK OS: BIK_OS @S40"_s,
                                   u"IME I HB OCA: IME_HB_O @S40"_s, u"HB M: HB_M @S15"_s, u"DEO U GME: MDEOGME @S1"_s,
                                   u"ID M: ID_M @S20"_s, u"BROJ PEDIGREA: PEDIGRE @S20"_s, u"NAZIV O: NAZIV_O @S30"_s,
                                   u"ADRESA O: ADRESA_O @S30"_s, u"MESTO O: MESTO_O @S30"_s, u"NAZIV V: NAZIV_V @S30"_s,
                                   u"ADRESA V: ADRESA_V @S30"_s, u"MESTO V: MESTO_V @S30"_s,
                                   u"DATUM PROD: DATUM_PROD @D5"_s, u"NAZIV ROO: NAZIV_ROO @S30"_s,
                                   u"NAZIV OOO: NAZIV_OOO @S50"_s}));
    items->window()->close();
    QApplication::processEvents();
}

TEST_P(PedigreeWindowTest, ALockedExportedOrderOffersTheCullingOnlyToUsersWhoMayWrite)
{
    ui::ListWindow *w = start(u"PedigreNalozi"_s);
    ASSERT_TRUE(w);
    ASSERT_EQ(newOrder(w, u"0"_s, u"0012"_s), ui::ResponseCode::Completed);
    // The offer needs an order that is both locked, GOTOV, and exported, with a KOD. Setting them
    // by SQL bypasses the windows, which is why change() loads the order again.
    exec(u"UPDATE {PEDN} SET GOTOV = 1, KOD = '12340000001' WHERE BROJ = 1"_s);
    // Opens the form for a change through the registry, without the list, and presses OK with
    // nothing altered. The blocks below repeat this on the same order, so the two that must not
    // cull come before the one that does.
    const auto change = [&] {
        loadOrder(1);
        uitest::callAndAct<ui::FormWindow>(
            u"UpdatePEDN"_s, [](ui::FormWindow &form) { EXPECT_TRUE(form.pressOk()); },
            [&] {
                ui::ProcedureCall caller;
                caller.session = shared;
                return registry.call(u"UpdatePEDN"_s, ui::RequestCode::Change, caller, nullptr);
            });
    };
    {
        ui::MessageRecorder messages(1);   // "Da"
        // A changed copy of the login is set and later put back; if it stayed read-only, the next
        // two blocks would not get the question.
        ui::Login login = state->login();
        login.readOnly = true;
        state->setLogin(login);
        change();
        // A user who may only look sees the form in view mode: nothing is asked or culled.
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA} WHERE STATUS = 'I'"_s), QStringList{u"1"_s});
        // Asked elsewhere (the order's export), the culling is refused to him.
        EXPECT_FALSE(krave::extracts::offerCulling(*shared, krave::herdbook::extractProfile(), 1, u"?"_s, nullptr));
        EXPECT_EQ(messages.messages().last().text, u"Nemate pravo da izlučujete grla."_s);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA} WHERE STATUS = 'I'"_s), QStringList{u"1"_s});
        login.readOnly = false;
        state->setLogin(login);
    }
    {
        ui::MessageRecorder messages(2);   // "Ne"
        change();
        EXPECT_EQ(messages.messages().first().text, u"Želite li izlučiti grla kod prethodnog vlasnika?"_s);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA} WHERE STATUS = 'I'"_s), QStringList{u"1"_s});
    }
    {
        ui::MessageRecorder messages(1);   // "Da"
        change();
        EXPECT_EQ(messages.messages().last().text, u"Izlučeno grla kod prethodnog vlasnika: 4"_s);
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA} WHERE STATUS = 'I' AND SIFRA_RIZL = 2"_s), QStringList{u"4"_s});
    }
}

// A culling the register refuses culls none, and says what to do and the engine's words.
TEST_P(PedigreeWindowTest, ARefusedCullingAtThePreviousOwnerCullsNoneAndIsTold)
{
    ui::ListWindow *w = start(u"PedigreNalozi"_s);
    ASSERT_TRUE(w);
    ASSERT_EQ(newOrder(w, u"0"_s, u"0012"_s), ui::ResponseCode::Completed);
    // The refusal starts after the order was made, so only the culling meets it.
    refuseStatements(u"GRLA"_s, u"UPDATE"_s);
    ui::MessageRecorder messages(1);   // "Da"
    // The culling is called directly, without opening the form. The order is neither locked nor
    // exported here, and the question still comes, so those conditions are not tested inside this
    // call.
    EXPECT_FALSE(krave::extracts::offerCulling(*shared, krave::herdbook::extractProfile(), 1, u"?"_s, nullptr));
    // The first message is the question, answered with yes, and the second reports the failure.
    ASSERT_EQ(messages.messages().size(), 2);
    const QString told = messages.messages().last().text;
    EXPECT_TRUE(told.startsWith(u"Greska prilikom izlucenja grla kod prethodnog vlasnika!\nGrla naloga nisu izlučena: "
                                u"baza nije primila izmenu i nijedno grlo nije promenjeno."_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u" #A "_s) && told.contains(u"refused"_s)) << told.toStdString();
    // The one row is C5 from the seeding, so none of the order's four animals was changed.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA} WHERE STATUS = 'I'"_s), QStringList{u"1"_s});
}

// An order without items offers neither its request, its certificates nor the owner change.
TEST_P(PedigreeWindowTest, AnOrderWithoutItemsHasItsItemButtonsOff)
{
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"PedigreNalozi"_s);
    ASSERT_TRUE(w);
    // An empty owner makes the order without taking any animals, which gives the item window a
    // valid order and an empty list.
    ASSERT_EQ(newOrder(w, u"0"_s, QString()), ui::ResponseCode::Completed);
    loadOrder(1);
    ui::ListWindow *items = start(u"PedigreStavke"_s);
    ASSERT_TRUE(items);
    EXPECT_EQ(items->list()->rowCount(), 0);
    for (const QString &name : {u"request"_s, u"certificates"_s, u"ownerChange"_s}) {
        SCOPED_TRACE(name.toStdString());
        // The button must exist before its state is read, and the assertion stops the test before
        // a null pointer is used.
        ASSERT_TRUE(items->button(name));
        EXPECT_FALSE(items->button(name)->isEnabled());
    }
    // The certificates button carries its icon beside its text.
    EXPECT_FALSE(items->button(u"certificates"_s)->icon().isNull());
    items->window()->close();
    QApplication::processEvents();
}

TEST_P(PedigreeWindowTest, AnOrderForTheOtherMainOrganisationHasNoRequestPrint)
{
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"PedigreNalozi"_s);
    ASSERT_TRUE(w);
    ASSERT_EQ(newOrder(w, u"0"_s, QString()), ui::ResponseCode::Completed);
    // The order was made with NS, the form's default, and is switched by SQL. The refresh below
    // lets the list see BG before its print action runs on the selected row.
    exec(u"UPDATE {PEDN} SET NS_BG = 'BG' WHERE BROJ = 1"_s);
    w->list()->refresh();
    QApplication::processEvents();
    w->runAction(u"print"_s);
    ASSERT_FALSE(messages.messages().isEmpty());
    // The message names the procedure that the action asked for. The name follows the order's
    // NS_BG: for NS it is IspisPedigreNS, for BG IspisPedigreBG.
    EXPECT_TRUE(messages.messages().last().text.contains(u"IspisPedigreBG"_s)) << messages.messages().last().text.toStdString();
}

TEST_P(PedigreeWindowTest, TheRequestsListEveryItemUnderTheStoredCount)
{
    ui::ListWindow *w = start(u"PedigreNalozi"_s);
    ASSERT_TRUE(w);
    ASSERT_EQ(newOrder(w, u"0"_s, u"0012"_s), ui::ResponseCode::Completed);
    // Stale: the count stored before the last item came.
    exec(u"UPDATE {PEDN} SET BROJGRLA = 3, RASA = 'HF', PIB_FAK = '777' WHERE BROJ = 1"_s);
    // Only the second item gets a buyer and a pedigree number, and only it loses the breeder's
    // place, so one print shows both filled and empty parts.
    exec(u"UPDATE {PEDS} SET MESTO_O = '', NAZIV_V = 'Kupac', MESTO_V = 'Ruma', PEDIGRE = 'P-55' WHERE RB = 2"_s);
    // The prints take the order from the shared record, so it is loaded after the updates; before
    // that it would not hold the count 3 or the breed HF.
    loadOrder(1);
    const auto textOf = [&](krave::extracts::PedigreeRequest kind) {
        krave::extracts::PedigreeRequestPrint print(*shared, shared->record<krave::PEDN>(), kind);
        return cattletest::printedText(*print.controller);
    };
    // The title states the stored count (3) while the blocks list all four items; the
    // second item's breeder has no place ("Petrović Marko,").
    report::testing::expectMatchesGolden(textOf(krave::extracts::PedigreeRequest::Issue),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/pedigree_request.txt"));
    // Pictures of both requests are drawn only when the variable gives a path. The pages are
    // collected in memory, and the first of each is saved under that path followed by the number
    // of its kind, so the two do not overwrite each other.
    if (const QString shot = qEnvironmentVariable("G32_PRINT"); !shot.isEmpty()) {
        for (auto kind : {krave::extracts::PedigreeRequest::Issue, krave::extracts::PedigreeRequest::OwnerChange}) {
            krave::extracts::PedigreeRequestPrint print(*shared, shared->record<krave::PEDN>(), kind);
            report::PageCollector pages;
            print.controller->setFixedOutput(&pages);
            print.controller->setCountsAsRunning(false);
            report::ReportRequest request;
            print.controller->run(request);
            report::PreviewModel model(pages.pages);
            model.first();
            model.render(110).save(shot + QString::number(int(kind)) + u".png"_s);
        }
    }
    report::testing::expectMatchesGolden(textOf(krave::extracts::PedigreeRequest::OwnerChange),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/pedigree_ownerchange.txt"));
    // To a PDF file the issuing request goes as pictures of its pages at 200 dots an inch, the owner change as text.
    {
        krave::extracts::PedigreeRequestPrint issue(*shared, shared->record<krave::PEDN>(), krave::extracts::PedigreeRequest::Issue);
        // The issuing request must bring its own PDF writer, which the next line uses through the
        // pointer.
        ASSERT_TRUE(issue.pdf);
        EXPECT_TRUE(issue.pdf->isScanCopy());
        krave::extracts::PedigreeRequestPrint change(*shared, shared->record<krave::PEDN>(),
                                                     krave::extracts::PedigreeRequest::OwnerChange);
        // The owner change passes with no PDF writer of its own as well as with one that does not
        // make page pictures; the pointer is tested before it is used.
        EXPECT_FALSE(change.pdf && change.pdf->isScanCopy());
    }
}

// Items that cannot be read print no request, and the user is told what to do and the
// engine's words.
TEST_P(PedigreeWindowTest, ARequestWhoseItemsCannotBeReadIsNotPrintedAndIsTold)
{
    ui::ListWindow *w = start(u"PedigreNalozi"_s);
    ASSERT_TRUE(w);
    ASSERT_EQ(newOrder(w, u"0"_s, u"0012"_s), ui::ResponseCode::Completed);
    // The order is loaded while everything is still in place, so the renamed column can affect
    // nothing but the reading of the items.
    loadOrder(1);
    // Renaming a column makes the items' query fail in the engine itself, which is a different
    // case from an order that simply has no items.
    exec(u"ALTER TABLE {PEDS} RENAME COLUMN PEDIGRE TO PEDIGRE_GONE"_s);
    // Recording starts after the order was made, so the single message expected below can only
    // come from the print.
    ui::MessageRecorder messages(1);
    ui::ProcedureCall caller;
    caller.session = shared;
    EXPECT_EQ(registry.call(u"IspisPedigreNS"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
    ASSERT_EQ(messages.messages().size(), 1);
    const QString told = u"Zahtev nije odštampan: stavke naloga 1 nisu pročitane. Pokušajte ponovo; ako se greška "
                         u"ponovi, javite je podršci.\n"_s;
    // The text must begin with the advice and be longer than it: what follows the line break is
    // the engine's wording, which differs between engines and is therefore not compared.
    EXPECT_TRUE(messages.messages().first().text.startsWith(told) && messages.messages().first().text.size() > told.size())
        << messages.messages().first().text.toStdString();
}

