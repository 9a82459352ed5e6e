// The request windows in a frame: a request created with its automatic fill,
// sent with "POŠALJI", read back processed and its numbers taken over with the
// supplement mark; the buttons follow the selected request's state; the
// request form prints per breed with the sire and footer of each print.

#include "kravetestsupport.h"

#include "families/cattle/tests/extracts/cattleframefixture.h"

#include "krave/frame/kraveprofile.h"
#include "krave/herdbook/herdbookprocedures.h"
#include "krave/herdbook/kraverequestprints.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HBBROJ.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZAHTEVHB.h"
#include "krave_dict/tables/ZAHTEVHBS.h"
#include "krave_dict/tables/ZAHTEVHBV.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"
#include "platform/data/tableaccess.h"
#include "platform/report/textrenderer.h"
#include "checkedpages.h"
#include "reportgolden.h"
#include "platform/report/viewreport.h"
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
#include "progresswindows.h"
#include "windowdriver.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

class RequestWindowTest : public cattletest::FrameFixture<kravetest::EngineTest>
{
protected:
    // Request 1 for Holsteins, with a line for RS01 of owner 0001 where `withLine`.
    void addHfRequest(bool withLine)
    {
        datatest::insertRow<krave::ZAHTEVHB>(*session, [](krave::ZAHTEVHB &h) {
            h.BROJ = 1;
            h.RASA = u"HF"_s;
        });
        if (withLine)
            datatest::insertRow<krave::ZAHTEVHBS>(*session, [](krave::ZAHTEVHBS &l) {
                l.BROJ = 1;
                l.IDG = u"RS01"_s;
                l.SH_VLASNIKA = u"0001"_s;
            });
    }
    void TearDown() override
    {
        FrameFixture::TearDown();
        common::setProfile(common::Profile{});
    }
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        common::setProfile(krave::profile());
        openFrame(u"Krave"_s,
                  {{u"NAZIVFIRME"_s, u"PSS Mačva"_s},
                   {u"Mesto"_s, u"Šabac"_s},
                   {u"Kadar2"_s, u"Petar Perić"_s},
                   {u"MaticniBrojOOO"_s, u"1234"_s}},
                  QDateTime(QDate(2025, 8, 1), QTime(0, 0, 0)), &krave::registerHerdBookProcedures);
        if (HasFatalFailure())
            return;
        datatest::insertRow<krave::Rase>(*session, [](krave::Rase &r) {
            r.RASA = u"HF"_s;
            r.IDRASE = 7;
        });
        datatest::insertRow<krave::Rase>(*session, [](krave::Rase &r) { r.RASA = u"SIM"_s; });
        datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
            b.HB = u"HB1"_s;
            b.IME_BIKA = u"Bik Jedan"_s;
            b.KLJUC = 55;
        });
        kravetest::Herd herd(*session);
        herd.animalDefaults = [](krave::GRLA &g) {
            g.RASA = u"HF"_s;
            g.DATUMLO = core::dayNumber(2025, 2, 1);
            g.OTAC = u"HB1"_s;
        };
        herd.office(1, u"ROO Šabac"_s, [](krave::Sluzbe &s) { s.OLICE = u"Jovan Jović"_s; })
            .place(u"P1"_s, u"Bogatić"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 1; })
            .owner(u"0001"_s, u"Petrović Marko"_s, u"P1"_s)
            .owner(u"0002"_s, u"Jović Ana"_s, u"P1"_s)
            .animal(u"RS01"_s, u"0001"_s)
            .animal(u"RS02"_s, u"0002"_s)
            .animal(u"RS03"_s, u"0002"_s, [](krave::GRLA &g) { g.RASA = u"SIM"_s; });
    }
    static bool shown(ui::ListWindow *w, const QString &name)
    {
        QPushButton *b = w->button(name);
        return b && !b->isHidden();
    }
    QStringList rowsOf(const QString &sql) { return rows(sql); }

};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, RequestWindowTest, KRAVE_ENGINES);

TEST_P(RequestWindowTest, ARequestIsCreatedSentCheckedAndTakenOver)
{
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"BrowseZahtevHB"_s);
    ASSERT_TRUE(w);
    uitest::ProgressWindows progress;
    const auto created = uitest::callAndAct<ui::FormWindow>(
        u"UpdateZAHTEVHB"_s,
        [](ui::FormWindow &form) {
            form.fieldByPrompt(u"OPIS:"_s)->typeText(u"Prvi zahtev"_s);
            form.fieldByPrompt(u"ROO:"_s)->typeText(u"01"_s);
            form.fieldByPrompt(u"RASA:"_s)->typeText(u"HF"_s);
            form.fieldByPrompt(u"PREUZMI GRLA"_s)->typeText(u"1"_s);
            EXPECT_TRUE(form.pressOk());
        },
        [&] { return w->callUpdate(ui::RequestCode::Insert); });
    EXPECT_EQ(created, ui::ResponseCode::Completed);
    EXPECT_EQ(rowsOf(u"SELECT BROJ, DATUM, OPIS FROM {ZAHTEVHB}"_s),
              QStringList{u"1|%1|Prvi zahtev"_s.arg(core::dayNumber(2025, 8, 1))});
    EXPECT_EQ(rowsOf(u"SELECT IDG FROM {ZAHTEVHBS} ORDER BY IDG"_s), (QStringList{u"RS01"_s, u"RS02"_s}));
    EXPECT_EQ(rowsOf(u"SELECT SH_VLASNIKA, UKGRLA FROM {ZAHTEVHBV} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|1"_s, u"0002|1"_s}));
    // The fill ran under its progress window, and so does the send below.
    const QString working = u"Executing query...|Obrada u toku... 00:00:00"_s;
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.shown), QStringList{working});

    // Not sent: no print, a send; no take-over.
    w->list()->refresh();
    EXPECT_FALSE(shown(w, u"print"_s));
    EXPECT_TRUE(shown(w, u"send"_s));
    EXPECT_FALSE(shown(w, u"takeOver"_s));
    w->button(u"send"_s)->click();
    QApplication::processEvents();
    const QString code = u"1234-00001-%1-0000001"_s.arg(core::dayNumber(2025, 8, 1));
    EXPECT_EQ(rowsOf(u"SELECT KOD, UKGRLA, UKVLASNIKA FROM {ZAHTEVHB}"_s), QStringList{code + u"|2|2"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {HBBROJ} WHERE KOD = :k"_s, {{u"k"_s, code}}), QStringList{u"2"_s});
    EXPECT_TRUE(shown(w, u"print"_s));
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.shown), (QStringList{working, working}));

    // The main organisation issues RS01's number and marks the request processed.
    exec(u"UPDATE {HBBROJ} SET HB = 'HB900', DEO = 'A' WHERE IDG = 'RS01'"_s);
    exec(u"UPDATE {HBSTAT} SET OBRADJEN = 1"_s);
    w->button(u"status"_s)->click();
    QApplication::processEvents();
    EXPECT_EQ(rowsOf(u"SELECT OBRADJEN FROM {ZAHTEVHB}"_s), QStringList{u"1"_s});
    EXPECT_FALSE(shown(w, u"send"_s));
    ASSERT_TRUE(shown(w, u"takeOver"_s));
    messages.setAnswer(2);   // "PREUZMI I STAVI NA DOPUNU IZVODA"
    w->button(u"takeOver"_s)->click();
    QApplication::processEvents();
    EXPECT_EQ(rowsOf(u"SELECT IDG, HB, DEOGME, FLAG3 FROM {GRLA} WHERE IDG IN ('RS01', 'RS02') ORDER BY IDG"_s),
              (QStringList{u"RS01|HB900|A|1"_s, u"RS02|||0"_s}));
    EXPECT_EQ(messages.messages().last().text, u"Uspesno su preuzeti HB brojevi."_s);
}

// A send that fails says why and stops there: the requests list stays open.
TEST_P(RequestWindowTest, AFailedSendKeepsTheListOpen)
{
    addHfRequest(true);
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"BrowseZahtevHB"_s);
    ASSERT_TRUE(w);
    // The central side refuses the lines: the send fails.
    ASSERT_TRUE(session->access<krave::HBBROJ>().open());
    refuseStatements(u"HBBROJ"_s, u"INSERT"_s, {}, u"forced"_s);
    w->list()->refresh();
    ASSERT_TRUE(shown(w, u"send"_s));
    w->button(u"send"_s)->click();
    QApplication::processEvents();
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().last().icon, ui::MessageIcon::Error) << messages.messages().last().text.toStdString();
    EXPECT_TRUE(w->isOpen());
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), 1);
}

// A step the database refuses tells first, in the user's words, what became
// of the request and what to do, then the driver's code, the step's tag and
// its text on a line of their own: the new request's fill (saved without its
// lines), the take-over of the issued numbers (the animals untouched) and the
// status check (the request's head untouched).
TEST_P(RequestWindowTest, ARefusedStepTellsWhatBecameOfTheRequestThenTheDriversWords)
{
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"BrowseZahtevHB"_s);
    ASSERT_TRUE(w);
    const auto lastError = [&] {
        for (qsizetype i = messages.messages().size() - 1; i >= 0; --i)
            if (messages.messages().at(i).icon == ui::MessageIcon::Error)
                return messages.messages().at(i).text;
        return QString();
    };
    ASSERT_TRUE(session->access<krave::ZAHTEVHBS>().open());
    refuseStatements(u"ZAHTEVHBS"_s, u"INSERT"_s, {}, u"forced"_s);
    uitest::ProgressWindows progress;
    uitest::callAndAct<ui::FormWindow>(
        u"UpdateZAHTEVHB"_s,
        [](ui::FormWindow &form) {
            form.fieldByPrompt(u"ROO:"_s)->typeText(u"01"_s);
            form.fieldByPrompt(u"RASA:"_s)->typeText(u"HF"_s);
            form.fieldByPrompt(u"PREUZMI GRLA"_s)->typeText(u"1"_s);
            EXPECT_TRUE(form.pressOk());
        },
        [&] { return w->callUpdate(ui::RequestCode::Insert); });
    // The driver's text may run over several lines of its own.
    const QStringList filled = lastError().split(u'\n');
    ASSERT_GE(filled.size(), 2) << lastError().toStdString();
    EXPECT_EQ(filled.at(0), u"Zahtev je upisan, ali grla nisu preuzeta na njega. Proverite vezu sa bazom, pa obrišite "
                            "zahtev i dodajte ga ponovo sa oznakom PREUZMI GRLA."_s);
    EXPECT_TRUE(filled.at(1).contains(u" #B "_s) && filled.at(1).contains(u"forced"_s)) << filled.at(1).toStdString();
    EXPECT_TRUE(!filled.at(1).isEmpty() && filled.at(1).front().isDigit()) << filled.at(1).toStdString();
    EXPECT_EQ(rowsOf(u"SELECT BROJ FROM {ZAHTEVHB}"_s), QStringList{u"1"_s});
    EXPECT_EQ(rowsOf(u"SELECT COUNT(*) FROM {ZAHTEVHBS}"_s), QStringList{u"0"_s});
    allowStatements(u"ZAHTEVHBS"_s);

    // Request 1 sent and processed with RS01's number; the animals refuse the take-over.
    exec(u"UPDATE {ZAHTEVHB} SET KOD = 'K1', OBRADJEN = 1"_s);
    datatest::insertRow<krave::HBBROJ>(*session, [](krave::HBBROJ &c) {
        c.BROJ = 1;
        c.IDOOO = u"1234"_s;
        c.IDG = u"RS01"_s;
        c.KOD = u"K1"_s;
        c.HB = u"HB900"_s;
        c.DEO = u"A"_s;
    });
    ASSERT_TRUE(session->access<krave::GRLA>().open());
    refuseStatements(u"GRLA"_s, u"UPDATE"_s, {}, u"forced"_s);
    w->list()->refresh();
    ASSERT_TRUE(shown(w, u"takeOver"_s));
    w->button(u"takeOver"_s)->click();
    QApplication::processEvents();
    const QStringList taken = lastError().split(u'\n');
    ASSERT_GE(taken.size(), 2) << lastError().toStdString();
    EXPECT_EQ(taken.at(0), u"HB brojevi nisu preuzeti, podaci o grlima su ostali kakvi su bili. Proverite vezu sa bazom i "
                           "pokušajte ponovo."_s);
    EXPECT_TRUE(taken.at(1).contains(u" #a "_s) && taken.at(1).contains(u"forced"_s)) << taken.at(1).toStdString();
    EXPECT_EQ(rowsOf(u"SELECT HB FROM {GRLA} WHERE IDG = 'RS01'"_s), QStringList{QString()});
    allowStatements(u"GRLA"_s);

    // The status read back, but the request's head refuses it: the request stays as it was.
    exec(u"INSERT INTO {HBSTAT} (IDOOO, BROJ, OBRADJEN) VALUES ('1234', 1, 0)"_s);
    ASSERT_TRUE(session->access<krave::ZAHTEVHB>().open());
    refuseStatements(u"ZAHTEVHB"_s, u"UPDATE"_s, {}, u"forced"_s);
    const qsizetype before = messages.messages().size();
    w->button(u"status"_s)->click();
    QApplication::processEvents();
    ASSERT_EQ(messages.messages().size(), before + 1);
    const QStringList checked = lastError().split(u'\n');
    ASSERT_GE(checked.size(), 2) << lastError().toStdString();
    EXPECT_EQ(checked.at(0), u"Status zahteva nije proveren, zahtev je ostao kakav je bio. Proverite vezu sa bazom GOO i "
                             "pokušajte ponovo."_s);
    EXPECT_TRUE(checked.at(1).contains(u"forced"_s)) << checked.at(1).toStdString();
    EXPECT_EQ(rowsOf(u"SELECT OBRADJEN FROM {ZAHTEVHB}"_s), QStringList{u"1"_s});
}

// A line added through the form whose completion the database refuses says
// that the animal stands on the request with the form's data only and what to
// do, then the engine's words; the form's own row stays.
TEST_P(RequestWindowTest, ALineWhoseCompletionIsRefusedSaysWhatStandsAndWhatToDo)
{
    addHfRequest(false);
    datatest::insertRow<krave::ZAHTEVHBV>(*session, [](krave::ZAHTEVHBV &v) {
        v.BROJ = 1;
        v.SH_VLASNIKA = u"0001"_s;
    });
    shared->record<krave::ZAHTEVHB>().BROJ = 1;
    ASSERT_TRUE(shared->access<krave::ZAHTEVHB>().open());
    ASSERT_TRUE(shared->access<krave::ZAHTEVHB>().fetch(krave::ZAHTEVHB::Key::Po_broju));
    shared->record<krave::ZAHTEVHBV>().BROJ = 1;
    shared->record<krave::ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
    shared->record<krave::ZAHTEVHBS>() = krave::ZAHTEVHBS();
    ASSERT_TRUE(session->access<krave::ZAHTEVHBS>().open());
    refuseStatements(u"ZAHTEVHBS"_s, u"DELETE"_s, {}, u"forced"_s);
    ui::MessageRecorder messages(1);
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = shared;
    uitest::callAndAct<ui::FormWindow>(
        u"UpdateZAHTEVHBS"_s,
        [](ui::FormWindow &form) {
            ui::FormField *id = form.fieldByPrompt(u"IDG:"_s);
            ASSERT_TRUE(id);
            id->typeText(u"RS01"_s);
            EXPECT_TRUE(id->accept());
            EXPECT_TRUE(form.pressOk());
        },
        [&] { return registry.call(u"UpdateZAHTEVHBS"_s, ui::RequestCode::Insert, caller, nullptr); });
    ASSERT_FALSE(messages.messages().isEmpty());
    const QStringList told = messages.messages().last().text.split(u'\n');
    ASSERT_GE(told.size(), 2) << messages.messages().last().text.toStdString();
    EXPECT_EQ(told.at(0), u"Podaci o grlu nisu preuzeti! Grlo je na zahtevu samo sa podacima iz obrasca: proverite vezu "
                          "sa bazom, pa ga obrišite i dodajte ponovo."_s);
    EXPECT_TRUE(told.at(1).contains(u"forced"_s)) << told.at(1).toStdString();
    EXPECT_EQ(rowsOf(u"SELECT IDG, SH_VLASNIKA FROM {ZAHTEVHBS}"_s), QStringList{u"RS01|0001"_s});
}

// An animal of another breed than the request's is told and kept: the cursor
// goes back to the identifier, and the line can be saved as it is.
TEST_P(RequestWindowTest, AnAnimalOfAnotherBreedIsToldTheCursorGoesBackAndTheLineCanBeSaved)
{
    addHfRequest(false);
    datatest::insertRow<krave::ZAHTEVHBV>(*session, [](krave::ZAHTEVHBV &v) {
        v.BROJ = 1;
        v.SH_VLASNIKA = u"0002"_s;
    });
    shared->record<krave::ZAHTEVHB>().BROJ = 1;
    ASSERT_TRUE(shared->access<krave::ZAHTEVHB>().open());
    ASSERT_TRUE(shared->access<krave::ZAHTEVHB>().fetch(krave::ZAHTEVHB::Key::Po_broju));
    shared->record<krave::ZAHTEVHBV>().BROJ = 1;
    shared->record<krave::ZAHTEVHBV>().SH_VLASNIKA = u"0002"_s;
    shared->record<krave::ZAHTEVHBS>() = krave::ZAHTEVHBS();
    ui::MessageRecorder messages(1);
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = shared;
    uitest::callAndAct<ui::FormWindow>(
        u"UpdateZAHTEVHBS"_s,
        [](ui::FormWindow &form) {
            ui::FormField *id = form.fieldByPrompt(u"IDG:"_s);
            ui::FormField *tattoo = form.fieldByPrompt(u"TETOVIR"_s);
            ASSERT_TRUE(id && tattoo);
            id->typeText(u"RS03"_s);   // a SIM cow on an HF request
            tattoo->setFocus();        // the cursor leaves the identifier
            EXPECT_TRUE(id->accept());
            EXPECT_EQ(id->widget()->window()->focusWidget(), id->widget());
            EXPECT_TRUE(form.pressOk());
        },
        [&] { return registry.call(u"UpdateZAHTEVHBS"_s, ui::RequestCode::Insert, caller, nullptr); });
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, u"Na ovom zahtevu mogu biti samo grla rase HF!"_s);
    EXPECT_EQ(rowsOf(u"SELECT IDG, RASA FROM {ZAHTEVHBS}"_s), QStringList{u"RS03|SIM"_s});
}

// A line taken through the form for an animal of another owner stands under that animal's
// owner, whose row the rebuild makes; the rebuilt rows start undone, and a line deleted
// through the form takes its owner's row with it.
TEST_P(RequestWindowTest, ALineOfAnotherOwnersAnimalStandsUnderItsOwnerAndTheOwnersFollow)
{
    addHfRequest(true);
    datatest::insertRow<krave::ZAHTEVHBV>(*session, [](krave::ZAHTEVHBV &v) {
        v.BROJ = 1;
        v.SH_VLASNIKA = u"0001"_s;
        v.GOTOV = 1;
    });
    shared->record<krave::ZAHTEVHB>().BROJ = 1;
    ASSERT_TRUE(shared->access<krave::ZAHTEVHB>().open());
    ASSERT_TRUE(shared->access<krave::ZAHTEVHB>().fetch(krave::ZAHTEVHB::Key::Po_broju));
    shared->record<krave::ZAHTEVHBV>().BROJ = 1;
    shared->record<krave::ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
    shared->record<krave::ZAHTEVHBS>() = krave::ZAHTEVHBS();
    ui::MessageRecorder messages(1);
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = shared;
    EXPECT_EQ(uitest::callAndAct<ui::FormWindow>(
                  u"UpdateZAHTEVHBS"_s,
                  [](ui::FormWindow &form) {
                      ui::FormField *id = form.fieldByPrompt(u"IDG:"_s);
                      ASSERT_TRUE(id);
                      id->typeText(u"RS02"_s);
                      EXPECT_TRUE(id->accept());
                      EXPECT_TRUE(form.pressOk());
                  },
                  [&] { return registry.call(u"UpdateZAHTEVHBS"_s, ui::RequestCode::Insert, caller, nullptr); }),
              ui::ResponseCode::Completed);
    EXPECT_TRUE(messages.messages().isEmpty()) << uitest::messageTexts(messages).join(u'\n').toStdString();
    EXPECT_EQ(rowsOf(u"SELECT IDG, SH_VLASNIKA FROM {ZAHTEVHBS} ORDER BY IDG"_s),
              (QStringList{u"RS01|0001"_s, u"RS02|0002"_s}));
    EXPECT_EQ(rowsOf(u"SELECT SH_VLASNIKA, GOTOV FROM {ZAHTEVHBV} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|0"_s, u"0002|0"_s}));

    // The new line deleted through the form: the owner rows follow the lines.
    shared->record<krave::ZAHTEVHBS>() = krave::ZAHTEVHBS();
    shared->record<krave::ZAHTEVHBS>().BROJ = 1;
    shared->record<krave::ZAHTEVHBS>().SH_VLASNIKA = u"0002"_s;
    shared->record<krave::ZAHTEVHBS>().IDG = u"RS02"_s;
    ASSERT_TRUE(shared->access<krave::ZAHTEVHBS>().open());
    ASSERT_TRUE(shared->access<krave::ZAHTEVHBS>().fetch(krave::ZAHTEVHBS::Key::PO_IDG));
    EXPECT_EQ(uitest::callAndAct<ui::FormWindow>(
                  u"UpdateZAHTEVHBS"_s, [](ui::FormWindow &form) { EXPECT_TRUE(form.pressOk()); },
                  [&] { return registry.call(u"UpdateZAHTEVHBS"_s, ui::RequestCode::Delete, caller, nullptr); }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(rowsOf(u"SELECT IDG FROM {ZAHTEVHBS}"_s), QStringList{u"RS01"_s});
    EXPECT_EQ(rowsOf(u"SELECT SH_VLASNIKA, GOTOV FROM {ZAHTEVHBV} ORDER BY SH_VLASNIKA"_s), QStringList{u"0001|0"_s});
}

TEST_P(RequestWindowTest, ATakenNumberStopsTheNewRequest)
{
    datatest::insertRow<krave::ZAHTEVHB>(*session, [](krave::ZAHTEVHB &h) { h.BROJ = 5; });
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"BrowseZahtevHB"_s);
    ASSERT_TRUE(w);
    uitest::callAndAct<ui::FormWindow>(
        u"UpdateZAHTEVHB"_s,
        [](ui::FormWindow &form) {
            form.fieldByPrompt(u"BROJ:"_s)->typeText(u"5"_s);
            EXPECT_FALSE(form.pressOk());
            form.fieldByPrompt(u"BROJ:"_s)->typeText(u"0"_s);
            EXPECT_TRUE(form.pressOk());
        },
        [&] { return w->callUpdate(ui::RequestCode::Insert); });
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().first().text, u"Zahtev sa tim rednim brojem već postoji!"_s);
    EXPECT_EQ(rowsOf(u"SELECT BROJ FROM {ZAHTEVHB} ORDER BY BROJ"_s), (QStringList{u"5"_s, u"6"_s}));
}

// Two workstations: the other one saves request 1 while this one's form is
// open; this one's OK then saves its request under the next number.
TEST_P(RequestWindowTest, ARequestSavedWhileAnotherWorkstationSavedOneTakesTheNextNumber)
{
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"BrowseZahtevHB"_s);
    ASSERT_TRUE(w);
    uitest::callAndAct<ui::FormWindow>(
        u"UpdateZAHTEVHB"_s,
        [&](ui::FormWindow &form) {
            datatest::insertRow<krave::ZAHTEVHB>(*session, [](krave::ZAHTEVHB &h) { h.BROJ = 1; });
            EXPECT_TRUE(form.pressOk());
        },
        [&] { return w->callUpdate(ui::RequestCode::Insert); });
    EXPECT_EQ(rowsOf(u"SELECT BROJ FROM {ZAHTEVHB} ORDER BY BROJ"_s), (QStringList{u"1"_s, u"2"_s}));
}

TEST_P(RequestWindowTest, TheRequestFormPrintsABlockPerBreed)
{
    datatest::insertRow<krave::ZAHTEVHB>(*session, [](krave::ZAHTEVHB &h) {
        h.BROJ = 3;
        h.DATUM = 81000;
        h.SH_SLUZBE = 1;
        h.RASA = u"HF"_s;
        h.KOD = u"K-3"_s;
    });
    ASSERT_TRUE(session->access<krave::ZAHTEVHBS>().open());
    krave::ZAHTEVHB &head = shared->record<krave::ZAHTEVHB>();
    head.BROJ = 3;
    ASSERT_TRUE(shared->access<krave::ZAHTEVHB>().open());
    ASSERT_TRUE(shared->access<krave::ZAHTEVHB>().fetch(krave::ZAHTEVHB::Key::Po_broju));
    for (const char *id : {"RS01", "RS02", "RS03"})
        exec(u"INSERT INTO {ZAHTEVHBS} (BROJ, SH_VLASNIKA, IDG, RASA, OTAC, OTAC_IME, KOD, HIDMESTO, HIDADRESA, RB_SMOTRA) "
             "SELECT 3, SH_VLASNIKA, IDG, RASA, 'HB1', 'Bik Jedan Sa Dugim Imenom', 'K-3', '', '', 0 FROM {GRLA} WHERE IDG = :id"_s,
             {{u"id"_s, QString::fromLatin1(id)}});
    // An owner's name of the whole 50 characters and a holding of the whole 60 stand in their cells.
    const QString longOwner = u"Poljoprivredno gazdinstvo Stevanović Dragoljub Mil"_s;
    const QString holding = u"Glušci Donji, Vojvode Stepe Stepanovića 128, Gornje Polje 17"_s;
    exec(u"UPDATE {ZAHTEVHBS} SET VLASNIK = :v, HIDMESTO = :p, HIDADRESA = :a WHERE IDG = 'RS01'"_s,
         {{u"v"_s, longOwner}, {u"p"_s, u"Glušci Donji"_s}, {u"a"_s, u"Vojvode Stepe Stepanovića 128, Gornje Polje 17"_s}});
    auto text = [&](krave::herdbook::RequestPrint kind) {
        auto print = krave::herdbook::requestReport(*shared, kind);
        report::testing::CheckedPages out;
        EXPECT_EQ(print->runTo(out), report::ReportOutcome::Completed);
        EXPECT_TRUE(out.faults.isEmpty()) << out.faults.join(u'\n').toStdString();
        return out.text();
    };
    const QString request = text(krave::herdbook::RequestPrint::Request);
    EXPECT_EQ(krave::herdbook::requestReport(*shared, krave::herdbook::RequestPrint::Request)->controller().progressTitle(),
              u"Report KZKRAVE"_s);
    EXPECT_TRUE(request.contains(u"ЗАХТЕВ ЗА УПИС У ГЛАВНУ МАТИЧНУ ЕВИДЕНЦИЈУ ЖЕНСКИХ ГРЛА"_s));
    EXPECT_TRUE(request.contains(u"HB1 Bik Jedan Sa Dugim Im"_s)) << request.toStdString();   // 25 characters
    EXPECT_FALSE(request.contains(u"HB1 Bik Jedan Sa Dugim Ime"_s));
    EXPECT_EQ(request.count(u"МолимоВас да"_s), 2);   // HF and SIM
    EXPECT_TRUE(request.contains(u"K-3"_s));
    EXPECT_TRUE(request.contains(u"ROO Šabac"_s));
    EXPECT_TRUE(request.contains(u"Petar Perić"_s));
    // Each whole, wrapped within its cell (rich text, so it does not run over the next column).
    EXPECT_TRUE(request.contains(u"[rich "_s + longOwner + u']')) << request.toStdString();
    EXPECT_TRUE(request.contains(u"[rich "_s + holding + u']')) << request.toStdString();
    // ПОТВРЂУЈЕ comes first on this print, ОВЕРАВА first on the other.
    EXPECT_LT(request.indexOf(u"ПОДАТКЕ ПОТВРЂУЈЕ"_s), request.indexOf(u"ПОДАТКЕ ОВЕРАВА"_s));
    // Here each head signs over "(руководилац)"; the other prints name the head under it.
    EXPECT_LT(request.indexOf(u"Petar Perić"_s), request.indexOf(u"(руководилац)"_s));
    const QString all = text(krave::herdbook::RequestPrint::AllLines);
    EXPECT_TRUE(all.contains(u"HB1,Bik Jedan Sa Dugim Im"_s)) << all.toStdString();
    EXPECT_FALSE(all.contains(u"K-3"_s));
    EXPECT_GT(all.indexOf(u"ПОДАТКЕ ПОТВРЂУЈЕ"_s), all.indexOf(u"ПОДАТКЕ ОВЕРАВА"_s));
    EXPECT_GT(all.indexOf(u"Petar Perić"_s), all.indexOf(u"(руководилац)"_s));
    report::testing::expectMatchesGolden(request, QStringLiteral(HERDBOOK_TEST_DATA "/request.txt"));
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/request_lines.txt"));
    // The owners on the request and the central rows keep their pages too.
    exec(u"INSERT INTO {ZAHTEVHBV} (BROJ, SH_VLASNIKA, UKGRLA) SELECT BROJ, SH_VLASNIKA, COUNT(*) FROM {ZAHTEVHBS} "
         "WHERE BROJ = 3 GROUP BY BROJ, SH_VLASNIKA"_s);
    const QString owners = text(krave::herdbook::RequestPrint::ByOwner);
    EXPECT_TRUE(owners.contains(u"VLASNICI NA ZAHTEVU"_s));
    // Stamped in the desktop's short date and time formats.
    report::testing::expectMatchesGolden(owners, QStringLiteral(HERDBOOK_TEST_DATA "/request_owners.txt"));
    exec(u"INSERT INTO {HBBROJ} (BROJ, IDOOO, SH_VLASNIKA, VLASNIK, IDG, RASA, OTAC, OTAC_IME, KOD, HIDMESTO, HIDADRESA, "
         "RB_SMOTRA) SELECT BROJ, :org, SH_VLASNIKA, VLASNIK, IDG, RASA, OTAC, OTAC_IME, KOD, HIDMESTO, HIDADRESA, RB_SMOTRA "
         "FROM {ZAHTEVHBS} WHERE BROJ = 3"_s,
         {{u"org"_s, ui::AppState::instance().setting(u"MaticniBrojOOO"_s).trimmed()}});
    EXPECT_TRUE(text(krave::herdbook::RequestPrint::Central).contains(u"RS02"_s));
}

// The central rows of the sent request: the organisation's rows of its number
// and code only, in the columns and tabs of the central view; a row refused by
// the flag or by the part "-" is drawn red and counted; both buttons need rows.
TEST_P(RequestWindowTest, TheCentralRowsOfASentRequestShowRefusalsInRedAndTheirCount)
{
    datatest::insertRow<krave::ZAHTEVHB>(*session, [](krave::ZAHTEVHB &h) {
        h.BROJ = 4;
        h.DATUM = 81000;
        h.OPIS = u"Četvrti"_s;
        h.SH_SLUZBE = 1;
        h.KOD = u"K-4"_s;
    });
    krave::ZAHTEVHB &head = shared->record<krave::ZAHTEVHB>();
    head.BROJ = 4;
    ASSERT_TRUE(shared->access<krave::ZAHTEVHB>().open());
    ASSERT_TRUE(shared->access<krave::ZAHTEVHB>().fetch(krave::ZAHTEVHB::Key::Po_broju));
    const struct { const char *org, *id, *code, *part; int refused; } central[] = {
        {"1234", "RS01", "K-4", "A", 0},
        {"1234", "RS02", "K-4", "-", 0},   // not entered: refused
        {"1234", "RS03", "K-4", "", 1},    // refused by the flag
        {"9999", "RS04", "K-4", "", 0},    // another organisation's row of the same number
        {"1234", "RS05", "K-9", "", 0},    // another send
    };
    for (const auto &c : central)
        exec(u"INSERT INTO {HBBROJ} (BROJ, IDOOO, IDG, ID4, RASA, KOD, DEO, ODBIJEN, RB_SMOTRA, NAPOMENA) "
             "VALUES (4, :org, :id, '0001', 'HF', :code, :part, :refused, 1, 'Napomena')"_s,
             {{u"org"_s, QString::fromLatin1(c.org)}, {u"id"_s, QString::fromLatin1(c.id)},
              {u"code"_s, QString::fromLatin1(c.code)}, {u"part"_s, QString::fromLatin1(c.part)},
              {u"refused"_s, c.refused}});
    ui::ListWindow *w = start(u"VidiZahtevHBGOO"_s);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->declaration().title, u"ZAHTEV ZA UPIS U GME - GOO"_s);
    QStringList columns, tabs;
    for (const ui::ListColumn &c : w->declaration().columns)
        columns << (c.group.isEmpty() ? QString() : c.group + u'/') + c.header + u' ' + c.picture;
    for (const ui::ListSortOrder &o : w->declaration().orders)
        tabs << o.tab;
    EXPECT_EQ(columns, (QStringList{u"ID 4 @s4"_s, u"IDG @s13"_s, u"DEO @s1"_s, u"BROJ U GME @s13"_s, u"DATUM R @d5"_s,
                                    u"RASA @s25"_s, u"O T A C/HB BROJ @s15"_s, u"O T A C/KLJUC @n-14"_s,
                                    u"ID MAJKE @s13"_s, u"RB SMOTRA @n7"_s, u"DATUM T @d5b"_s, u"VLASNIK @s50"_s}));
    EXPECT_EQ(tabs, (QStringList{u"&1) RASA-RB"_s, u"2) ID4"_s}));
    w->list()->refresh();
    QStringList red;
    ASSERT_EQ(w->list()->rowCount(), 3);
    for (int i = 0; i < w->list()->rowCount(); ++i) {
        const ui::ListRow *row = w->list()->row(i);
        if (row->colours.text == QColor(255, 0, 0))
            red << row->texts.value(1);
    }
    red.sort();
    EXPECT_EQ(red, (QStringList{u"RS02"_s, u"RS03"_s}));
    const QStringList labels = [&] {
        QStringList out;
        for (const QLabel *l : w->window()->findChildren<QLabel *>())
            out << l->text();
        return out;
    }();
    EXPECT_TRUE(labels.join(u'\n').contains(u"ODBIJENIH: 2   BROJ GRLA: 3"_s)) << labels.join(u'\n').toStdString();
    EXPECT_TRUE(w->button(u"print"_s)->isEnabled());
    EXPECT_TRUE(w->button(u"certificates"_s)->isEnabled());
    // The buttons in their row's order, the query between the print and the certificates.
    QStringList buttons;
    for (const QBoxLayout *row : w->window()->findChildren<QBoxLayout *>()) {
        if (row->indexOf(w->button(u"print"_s)) < 0)
            continue;
        for (int i = 0; i < row->count(); ++i)
            if (const auto *b = qobject_cast<QPushButton *>(row->itemAt(i)->widget()); b && b->isVisibleTo(w->window()))
                buttons << b->text();
    }
    EXPECT_EQ(buttons.join(u' '), u"&ZAHTEV GME (sa kodom) &UPIT &MATIČNI LISTOVI &Close &Help"_s);
}

// The animal picker of a request line: the living animals of the line's owner
// in each of its three orders, in the picker's own columns.
TEST_P(RequestWindowTest, TheAnimalPickerListsTheOwnersLivingAnimalsInEachOrder)
{
    kravetest::Herd herd(*session);
    herd.animal(u"RS06"_s, u"0002"_s, [](krave::GRLA &g) { g.STATUS = u"I"_s; });   // culled
    shared->record<krave::ZAHTEVHBV>().SH_VLASNIKA = u"0002"_s;
    ui::ListWindow *w = start(u"SelectGrlaVlasnik"_s);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->declaration().title, u"IZABERI GRLO"_s);
    QStringList columns, tabs;
    for (const ui::ListColumn &c : w->declaration().columns)
        columns << c.header + u' ' + c.picture;
    for (const ui::ListSortOrder &o : w->declaration().orders)
        tabs << o.tab;
    EXPECT_EQ(columns, (QStringList{u"ID 4 @s4"_s, u"IDG @s13"_s, u"TETOVIR GRLA @s13"_s, u"IME GRLA @s20"_s,
                                    u"DATUM R @d5"_s, u"RASA @s3"_s}));
    EXPECT_EQ(tabs, (QStringList{u"&1) ID4"_s, u"2) IDG"_s, u"3) TETOVIR"_s}));
    for (int order = 0; order < 3; ++order) {
        SCOPED_TRACE(order);
        w->list()->setOrder(order);
        w->list()->refresh();
        QStringList ids;
        for (int i = 0; i < w->list()->rowCount(); ++i)
            ids << w->list()->row(i)->texts.value(1);
        ids.sort();
        EXPECT_EQ(ids, (QStringList{u"RS02"_s, u"RS03"_s}));
    }
}

// The owners on a request hide their two tools: Ctrl+D shows "OBRISI SVE" and
// Ctrl+H "UPIS PODATAKA" only while the request is neither taken over nor
// processed. "NE" keeps the clearing shown; "DA" empties the owners and the
// lines, hides it and shows both totals at 0. The refresh hides itself
// whatever the answer.
TEST_P(RequestWindowTest, TheOwnersHiddenToolsShowOnlyOnAnOpenRequestAndEmptyIt)
{
    addHfRequest(true);
    exec(u"INSERT INTO {ZAHTEVHBV} (BROJ, SH_VLASNIKA, UKGRLA) VALUES (1, '0001', 1)"_s);
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"BrowseZahtevHB"_s);
    ASSERT_TRUE(w);
    w->list()->refresh();
    auto press = [](ui::ListWindow &o, const char *key) {
        QShortcut *s = o.window()->findChild<QShortcut *>(QString::fromLatin1(key));
        ASSERT_TRUE(s) << key;
        emit s->activated();
    };
    auto totals = [](ui::ListWindow &o) {
        QStringList out;
        for (const QLabel *l : o.window()->findChildren<QLabel *>())
            if (l->text().startsWith(u"VLASNIKA:"_s))
                out << l->text();
        return out.join(u'|');
    };
    int opened = 0;
    auto owners = [&](const std::function<void(ui::ListWindow &)> &act) {
        (void)uitest::callAndAct<ui::ListWindow>(u"BrowseZahtevHBV"_s, [&](ui::ListWindow &o) { ++opened; act(o); }, [&] {
            w->button(u"owners"_s)->click();
            return ui::ResponseCode::Completed;
        });
    };
    // Processed: neither key shows anything.
    exec(u"UPDATE {ZAHTEVHB} SET OBRADJEN = 1"_s);
    owners([&](ui::ListWindow &o) {
        EXPECT_EQ(o.declaration().title, u"VLASNICI NA ZAHTEVU"_s);
        press(o, "clearKey");
        press(o, "refreshKey");
        EXPECT_FALSE(shown(&o, u"clearAll"_s));
        EXPECT_FALSE(shown(&o, u"refreshLines"_s));
    });
    exec(u"UPDATE {ZAHTEVHB} SET OBRADJEN = 0"_s);
    owners([&](ui::ListWindow &o) {
        EXPECT_EQ(totals(o), u"VLASNIKA: 1   GRLA: 1"_s);
        press(o, "refreshKey");
        ASSERT_TRUE(shown(&o, u"refreshLines"_s));
        EXPECT_EQ(o.button(u"refreshLines"_s)->text(), u"UPIS PODATAKA"_s);
        messages.setAnswer(2);   // "Ne"
        o.button(u"refreshLines"_s)->click();
        EXPECT_EQ(messages.messages().last().text, u"Ponovo upisi podatke o grlu na zahtev za GME?"_s);
        EXPECT_EQ(messages.messages().last().caption, u"UPIS PODATAKA"_s);
        EXPECT_FALSE(shown(&o, u"refreshLines"_s));
        press(o, "clearKey");
        ASSERT_TRUE(shown(&o, u"clearAll"_s));
        o.button(u"clearAll"_s)->click();   // "NE": nothing deleted, still shown
        EXPECT_EQ(messages.messages().last().text, u"Brisanje svih vlasnika i grla sa Zahteva?"_s);
        EXPECT_EQ(messages.messages().last().caption, u"BRISANJE SVIH STAVKI"_s);
        EXPECT_TRUE(shown(&o, u"clearAll"_s));
        EXPECT_EQ(rowsOf(u"SELECT COUNT(*) FROM {ZAHTEVHBS} WHERE BROJ = 1"_s), QStringList{u"1"_s});
        messages.setAnswer(1);   // "DA"
        o.button(u"clearAll"_s)->click();
        EXPECT_FALSE(shown(&o, u"clearAll"_s));
        EXPECT_EQ(o.list()->rowCount(), 0);
        EXPECT_EQ(totals(o), u"VLASNIKA: 0   GRLA: 0"_s);
    });
    EXPECT_EQ(rowsOf(u"SELECT COUNT(*) FROM {ZAHTEVHBS} WHERE BROJ = 1"_s), QStringList{u"0"_s});
    EXPECT_EQ(rowsOf(u"SELECT COUNT(*) FROM {ZAHTEVHBV} WHERE BROJ = 1"_s), QStringList{u"0"_s});
    EXPECT_EQ(opened, 2);
}
