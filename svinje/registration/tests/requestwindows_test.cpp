// The registration requests' windows on every engine: a new request takes the
// next number and is filled at once when asked, a typed number that is taken
// stops the save, a changed request keeps its number, office, flags and
// period; the owners on a request total their animals, bring up the bulk
// delete only on a request that is not finished and recount the head on close;
// the period its check box shows fits the form.

#include "svinje/registration/tests/registrationfixture.h"

#include "svinje/owners/ownerprocedures.h"
#include "svinje/registration/registrationprocedures.h"
#include "svinje/registration/svinjerequestprints.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/NDOZVOLE.h"
#include "svinje_dict/tables/PEDNS.h"
#include "svinje_dict/tables/PEDSS.h"
#include "svinje_dict/tables/SDOZVOLE.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"
#include "svinje_dict/tables/ZAHTEVHBM.h"
#include "svinje_dict/tables/ZAHTEVHBSM.h"
#include "svinje_dict/tables/ZAHTEVHBZ.h"
#include "svinje_dict/tables/ZAHTEVHBVM.h"
#include "svinje_dict/tables/ZAHTEVHBVZ.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace svinje;
using HF = ZAHTEVHBM::Field;
using LF = ZAHTEVHBSM::Field;

// The tests share one seeded herd: owner A with boars 11 and 12, owner B with boar 21. A request
// filled from it has three animal lines under two owners, which is the "2|3" compared with
// UKVLASNIKA and UKGRLA throughout. A changed seed row changes those expectations.
class SvinjeRequestWindows : public svinje_registration_test::RegistrationFixture
{
protected:
    // Adds the owners' procedures to the base fixture's set; the base call must stay, since an
    // override replaces it and its procedures would otherwise go unregistered.
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        registerOwnersProcedures(r);
        RegistrationFixture::registerProcedures(r);
    }

    // The ASSERT macros return only from the function or lambda they stand in, so a failed insert
    // here ends the seeding.
    void fill() override
    {
        ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) {
            s.SH_SLUZBE = 5;
            s.NAZIV1 = u"PSS Požarevac"_s;
        }));
        // An owner row has no office of its own: it names place P1, and P1 names office 5.
        // insertRequest() enters the same 5.
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"P1"_s;
            m.NAZIV = u"Požarevac"_s;
            m.SH_SLUZBE = 5;
        }));
        for (const char *code : {"A", "B"})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = u"Vlasnik "_s + QString::fromLatin1(code);
                v.SIFRA = u"O"_s + QString::fromLatin1(code);
                v.SH_MESTA = u"P1"_s;
            }));
        // n runs on over both owners, so the boars 11, 12 and 21 get matings dated 80001, 80002
        // and 80003. The 80002 that later tests expect in DATUMP is boar 12's.
        int n = 0;
        for (auto [owner, tattoo] : {std::pair{"A", "11"}, std::pair{"A", "12"}, std::pair{"B", "21"}}) {
            const QString o = QString::fromLatin1(owner), t = QString::fromLatin1(tattoo);
            // SH_ODG repeats the owner's SIFRA, "OA" or "OB", and the mating below names its boar
            // by that code together with the tattoo. The two inserts must build both values alike.
            ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [&](SVINJE &s) {
                s.SH_VLASNIKA = o;
                s.SH_ODG = u"O"_s + o;
                s.TETOVIR = t;
                s.ID = u"RSA"_s + t;
                s.POL = u"M"_s;
            }));
            ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &p) {
                p.SH_V = u"X"_s;
                p.TETOVIR_K = QString::number(++n);
                p.SH_O = u"O"_s + o;
                p.TETOVIR_O = t;
                p.DATUM = 80000 + n;
            }));
        }
    }

    // A new male request through the list's form; the list's rows afterwards.
    QStringList insertRequest(const QString &number, bool fill)
    {
        // Remains empty if the list window never opens, and the callers' comparisons with at least
        // one number then fail.
        QStringList out;
        callWindow(u"ZahteviHBM"_s, RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = asList(c);
            withForm(w, u"insert"_s, u"UpdateZAHTEVHBM"_s, [&](ui::FormWindow &form) {
                EXPECT_FALSE(form.field(HF::ODDATUMA)->isVisible());
                // "0" asks for the next number, any other value is taken as typed.
                EXPECT_TRUE(enter(form, HF::BROJ, number));
                EXPECT_TRUE(enter(form, HF::SH_SLUZBE, u"5"_s));
                // This flag asks for the fill on save; with "0" the request is saved without
                // animal lines.
                EXPECT_TRUE(enter(form, HF::PREUZMIROO, fill ? u"1"_s : u"0"_s));
                // The box is ticked and cleared again before OK: the period has to appear and
                // vanish with it in the same open form, and the saved request ends up without one.
                EXPECT_TRUE(enter(form, HF::SAMOPRVOPRASKINJE, u"1"_s));
                EXPECT_TRUE(form.field(HF::ODDATUMA)->isVisible());
                EXPECT_TRUE(enter(form, HF::SAMOPRVOPRASKINJE, u"0"_s));
                EXPECT_FALSE(form.field(HF::ODDATUMA)->isVisible());
                // A refused OK, as for a taken number, leaves the form open. It is cancelled here
                // so that control returns to the list and the caller can see that no row was
                // added.
                if (!form.pressOk())
                    form.finish(ResponseCode::Cancelled);
            });
            // Lets pending events run before the first column is read.
            QApplication::processEvents();
            out = column(w, 0);
        });
        return out;
    }
};

// The period shown by its check box fits the window: the form grows to hold
// its two rows instead of scrolling them half out of sight.
TEST_P(SvinjeRequestWindows, ThePeriodShownByItsBoxFitsTheWindow)
{
    // The boar and sow requests have different Field enumerations, so the two field parameters are
    // auto and one lambda serves both forms.
    auto check = [&](const QString &list, const QString &formName, auto box, auto to) {
        SCOPED_TRACE(list.toStdString());
        callWindow(list, RequestCode::None, [&](ui::WindowController &c) {
            withForm(asList(c), u"insert"_s, formName, [&](ui::FormWindow &form) {
                auto *page = form.widget()->window()->findChild<QScrollArea *>(u"page1"_s);
                ASSERT_TRUE(page);
                QApplication::processEvents();   // laid out and shown, as the user sees it first
                EXPECT_TRUE(enter(form, box, u"1"_s));
                // The newly shown rows are laid out and the window resized through events, so the
                // geometry below is read only after they have run.
                QApplication::processEvents();
                QWidget *until = form.field(to)->widget();
                ASSERT_TRUE(until->isVisible());
                // isVisible() stays true for a widget that is scrolled out of sight, so the
                // field's rectangle is mapped into the viewport and must lie wholly inside it. In
                // a viewport 200 high, a field at y 190 with height 24 would pass the visibility
                // check and fail this one.
                const QRect inPage(until->mapTo(page->viewport(), QPoint(0, 0)), until->size());
                EXPECT_TRUE(page->viewport()->rect().contains(inPage))
                    << inPage.y() << "+" << inPage.height() << " in " << page->viewport()->height();
                // A maximum of 0 means there is nothing left to scroll, so the form really grew
                // and did not just scroll to the field.
                EXPECT_EQ(page->verticalScrollBar()->maximum(), 0);
                form.finish(ResponseCode::Cancelled);
            });
        });
    };
    // The later date of the period is the one measured.
    check(u"ZahteviHBZ"_s, u"UpdateZAHTEVHBZ"_s, ZAHTEVHBZ::Field::SAMOPRVOPRASKINJE, ZAHTEVHBZ::Field::DODATUMA);
    check(u"ZahteviHBM"_s, u"UpdateZAHTEVHBM"_s, HF::SAMOPRVOPRASKINJE, HF::DODATUMA);
}

// The steps build on each other: request 1 is filled, 7 is typed, 7 is refused, and 8 follows.
// Each expected list therefore includes the rows of the steps before it.
TEST_P(SvinjeRequestWindows, ANewRequestIsNumberedAndFilledOnceAndATakenNumberStopsIt)
{
    // In an empty table "0" becomes 1. The list pads the number to five digits, while the BROJ
    // column read below holds plain 1.
    EXPECT_EQ(insertRequest(u"0"_s, true), QStringList{u"00001"_s});
    EXPECT_EQ(rows(u"SELECT BROJ, SH_VLASNIKA, TETOVIR FROM {ZAHTEVHBSM} ORDER BY ID"_s),
              (QStringList{u"1|A|11"_s, u"1|A|12"_s, u"1|B|21"_s}));
    // Two owners and three animals: the fill also writes the totals on the request's head.
    EXPECT_EQ(rows(u"SELECT UKVLASNIKA, UKGRLA FROM {ZAHTEVHBM}"_s), QStringList{u"2|3"_s});

    // A typed number: kept when free, refused when taken; the next one follows the highest.
    EXPECT_EQ(insertRequest(u"7"_s, false), (QStringList{u"00001"_s, u"00007"_s}));
    // Starts a fresh record of messages, so that shown() below holds only what the refused save
    // brings up.
    answerMessages();
    EXPECT_EQ(insertRequest(u"7"_s, false), (QStringList{u"00001"_s, u"00007"_s}));
    // A message is recorded as its title, ": " and its text, so one without a title begins with
    // the colon. The bulk delete's question, "BRISANJE STAVKI: ...", shows the form with a title.
    EXPECT_EQ(shown(), QStringList{u": Zahtev sa tim rednim brojem već postoji!"_s});
    // With 1 and 7 present the next number is 8, the highest plus one; the gap at 2 is not used.
    EXPECT_EQ(insertRequest(u"0"_s, false), (QStringList{u"00001"_s, u"00007"_s, u"00008"_s}));
    // Requests 7 and 8 were saved without asking for the fill, so neither may have lines.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBSM} WHERE BROJ <> 1"_s), QStringList{u"0"_s});

    // A change leaves the number, the office, the flags and the period alone.
    callWindow(u"ZahteviHBM"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        withForm(w, u"change"_s, u"UpdateZAHTEVHBM"_s, [&](ui::FormWindow &form) {
            // The fields stay on the form but cannot be edited; the form is then cancelled, so
            // nothing is written.
            for (auto f : {HF::BROJ, HF::SH_SLUZBE, HF::PREUZMIROO, HF::SAMOPRVOPRASKINJE})
                EXPECT_FALSE(form.field(f)->widget()->isEnabled()) << int(f);
            EXPECT_TRUE(form.field(HF::PREUZET)->isVisible());
            form.finish(ResponseCode::Cancelled);
        });
    });
}

// Runs the owners' list three times on the same request: finished, open with the delete declined,
// and open with it confirmed. The lambda expects both owners each time it opens, so the confirmed
// delete has to be the last pass.
TEST_P(SvinjeRequestWindows, OwnersTotalTheirAnimalsAndTheBulkDeleteAsksFirst)
{
    ASSERT_EQ(insertRequest(u"0"_s, true), QStringList{u"00001"_s});
    auto owners = [&](bool finished, int answer) {
        // Written to the table, because the owners' list is reached here through the request list,
        // which reads its rows from there. A failed assertion leaves this lambda only, and the
        // test goes on.
        ASSERT_TRUE(data::Statement(*session, u"UPDATE {ZAHTEVHBM} SET PREUZET = %1"_s.arg(finished ? 1 : 0)).exec());
        callWindow(u"ZahteviHBM"_s, RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = asList(c);
            // actOn() takes two callables: the second presses the button that opens the named
            // window, the first then works inside that window.
            actOn(u"BrowseZahtevHBVM"_s, [&](ui::WindowController &o) {
                ui::ListWindow &list = asList(o);
                EXPECT_EQ(column(list, 1), (QStringList{u"OA"_s, u"OB"_s}));
                // The label adds up the owners' animals: 2 for A and 1 for B.
                EXPECT_EQ(list.widget()->window()->findChild<QLabel *>(u"total"_s)->text(), u"UKUPNO GRLA: 3"_s);
                // The shortcut's signal is emitted directly, so the step depends neither on
                // keyboard focus nor on the window being active.
                emit list.window()->findChild<QShortcut *>(u"clearKey"_s)->activated();
                QApplication::processEvents();
                // isVisibleTo() asks whether the button is hidden within the list, whatever the
                // state of the windows above it. On a finished request the shortcut must leave it
                // hidden.
                EXPECT_EQ(list.button(u"clearAll"_s)->isVisibleTo(list.widget()), !finished);
                if (!finished) {
                    // The answer has to be set before the click, because the click brings up the
                    // question: 1 stands for "DA", 2 for "NE".
                    answerMessages(answer);
                    list.button(u"clearAll"_s)->click();
                    QApplication::processEvents();
                    // The button hides again after either answer, so the shortcut is needed before
                    // every attempt.
                    EXPECT_FALSE(list.button(u"clearAll"_s)->isVisibleTo(list.widget()));
                }
                // Closing the list recounts the head, so the totals are read from the table only
                // after this.
                list.finish(ResponseCode::Cancelled);
            }, [&] { click(w, u"owners"_s); });
        });
    };
    owners(true, 1);
    owners(false, 2);   // "NE": nothing goes
    EXPECT_EQ(rows(u"SELECT UKVLASNIKA, UKGRLA FROM {ZAHTEVHBM}"_s), QStringList{u"2|3"_s});
    EXPECT_EQ(shown(), QStringList{u"BRISANJE STAVKI: Brisanje svih stavki zahteva?"_s});
    owners(false, 1);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBSM}"_s), QStringList{u"0"_s});
    // The whole request is emptied, owners included, so both totals fall to 0.
    EXPECT_EQ(rows(u"SELECT UKVLASNIKA, UKGRLA FROM {ZAHTEVHBM}"_s), QStringList{u"0|0"_s});
}

// "&ZAHTEV GME" of the owners on a request prints that request's lines, the
// first thing pressed in the window as after an owner's lines were opened.
TEST_P(SvinjeRequestWindows, TheRequestPrintedFromItsOwnersHoldsItsLines)
{
    // Both requests are filled from the same herd and would print alike. Taking A's lines from the
    // second leaves it with tattoo 21 only, so a print of the wrong request shows up in the
    // result.
    ASSERT_EQ(insertRequest(u"0"_s, true), QStringList{u"00001"_s});
    ASSERT_EQ(insertRequest(u"0"_s, true), (QStringList{u"00001"_s, u"00002"_s}));
    exec(u"DELETE FROM {ZAHTEVHBSM} WHERE BROJ = 2 AND SH_VLASNIKA = 'A'"_s);
    QStringList printed;
    // The registered report is replaced by one that keeps the tattoos it would print. The name has
    // to be removed before it is added again.
    registry.remove(u"IspisZahtevaGME"_s);
    // The lambda holds printed by reference, so printed must outlive each window opened below.
    registry.add(u"IspisZahtevaGME"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     // The print is built from the query the window handed over, so what ends up
                     // in printed depends on what the owners' list passes along, the thing under
                     // test.
                     const auto print = requestPrint(*call.session, RequestSex::Male, RequestPrintKind::Request,
                                                     call.handed.query);
                     report::TextRenderer text;
                     print->runTo(text, print->request());
                     // A line's row: its running number, then its tattoo.
                     QStringList tattoos;
                     for (const QString &line : text.text().split(u'\n')) {
                         const QStringList cells = line.split(u" | "_s);
                         bool numbered = false;
                         // The size check comes first because at(2) needs three cells. In the
                         // comma expression toInt() is called for its flag alone, so a heading
                         // with text in the second cell is skipped. A line split into "", "1",
                         // "11" yields tattoo 11.
                         if (cells.size() > 2 && (cells.at(1).toInt(&numbered), numbered))
                             tattoos << cells.at(2).trimmed();
                     }
                     printed << tattoos.join(u","_s);
                     return ResponseCode::Completed;
                 });
    // Request 2 is printed as the first action in its window, request 1 only after an owner's
    // lines were opened and closed. The order of the two also fixes the order of the expected
    // prints.
    for (const char *request : {"00002", "00001"})
        callWindow(u"ZahteviHBM"_s, RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = asList(c);
            ASSERT_TRUE(moveTo(w, QString::fromLatin1(request), 0));
            actOn(u"BrowseZahtevHBVM"_s, [&](ui::WindowController &o) {
                ui::ListWindow &owners = asList(o);
                // QByteArray compares the characters; comparing the two char pointers would
                // compare addresses.
                if (QByteArray(request) == "00001") {   // an owner's lines seen first
                    actOn(u"BrowseZahtevHBSM"_s, [](ui::WindowController &l) { l.finish(ResponseCode::Cancelled); },
                          [&] { click(owners, u"lines"_s); });
                }
                click(owners, u"request"_s);
                owners.finish(ResponseCode::Cancelled);
            }, [&] { click(w, u"owners"_s); });
        });
    // Request 2 prints B's boar alone. Request 1 prints all three, although A's lines had been
    // opened just before.
    EXPECT_EQ(printed, (QStringList{u"21"_s, u"11,12,21"_s}));
}

// Follows one line from the typed identifier through the picker to the saved row, then marks the
// owner finished and tries all four actions on the same list.
TEST_P(SvinjeRequestWindows, ALineTakesItsAnimalsValuesAndAFinishedOwnerRefusesEvenAView)
{
    ASSERT_EQ(insertRequest(u"0"_s, true), QStringList{u"00001"_s});
    // A culled boar and a sow of A, and a boar of B: none is offered for A's line.
    for (auto [owner, tattoo, sex, status] : {std::tuple{"A", "13", "M", "I"}, std::tuple{"A", "14", "", ""},
                                              std::tuple{"B", "22", "M", ""}})
        ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [&](SVINJE &s) {
            s.SH_VLASNIKA = QString::fromLatin1(owner);
            s.SH_ODG = u"O"_s + QString::fromLatin1(owner);
            s.TETOVIR = QString::fromLatin1(tattoo);
            s.ID = u"RSA"_s + QString::fromLatin1(tattoo);
            // An empty sex counts as a sow, so animal 14 is kept out of the boars' picker by this
            // column alone. Animal 13 is a boar kept out by its status "I", and 22 by its owner.
            s.POL = QString::fromLatin1(sex);
            s.STATUS = QString::fromLatin1(status);
        }));
    // Takes RSA12 off the request, so that the form below can enter it anew.
    ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {ZAHTEVHBSM} WHERE ID = 'RSA12'"_s).exec());
    // The lines' list is opened without the request and owner lists before it, so the records
    // those windows would leave behind are filled by hand. They tell it which request and owner it
    // belongs to.
    windows->record<ZAHTEVHBM>().BROJ = 1;
    windows->record<ZAHTEVHBM>().SH_SLUZBE = 5;
    windows->record<ZAHTEVHBVM>().BROJ = 1;
    windows->record<ZAHTEVHBVM>().SH_VLASNIKA = u"A"_s;
    windows->record<ZAHTEVHBVM>().SH_ODG = u"OA"_s;
    callWindow(u"BrowseZahtevHBSM"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        // RSA21 is on the same request but belongs to B, so it does not appear.
        EXPECT_EQ(column(w, 1), QStringList{u"RSA11"_s});
        withForm(w, u"insert"_s, u"UpdateZAHTEVHBSM"_s, [&](ui::FormWindow &form) {
            // B's boar is not A's: the picker offers A's boars that are not culled.
            actOn(u"IzaberiNerasta"_s, [&](ui::WindowController &p) {
                ui::ListWindow &picker = asList(p);
                // RSA11 is offered although it already has a line: being on the request does not
                // take an animal out of the picker.
                EXPECT_EQ(column(picker, 0), (QStringList{u"RSA11"_s, u"RSA12"_s}));
                ASSERT_TRUE(moveTo(picker, u"RSA12"_s, 0));
                picker.selectCurrent();
            }, [&] { EXPECT_TRUE(enter(form, LF::ID, u"RSA22"_s)); });
            // The picked animal replaces the typed RSA22.
            EXPECT_EQ(form.field(LF::ID)->displayText().trimmed(), u"RSA12"_s);
            EXPECT_TRUE(enter(form, LF::TETOVIR, u"99"_s));   // the animal's own tattoo wins on OK
            EXPECT_TRUE(form.pressOk());
        });
    });
    // Office 5 comes from the request's record, tattoo 12 from the animal in place of the typed
    // 99, and 80002 from the mating seeded for boar 12.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, SH_ODG, SH_SLUZBE, TETOVIR, DATUMP FROM {ZAHTEVHBSM} WHERE ID = 'RSA12'"_s),
              QStringList{u"A|OA|5|12|80002"_s});
    // Closing the list recounted the owner: RSA11 and the new RSA12 make 2.
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {ZAHTEVHBVM} WHERE SH_VLASNIKA = 'A'"_s), QStringList{u"2"_s});

    // A finished owner's lines: insert, change, delete and view are refused.
    windows->record<ZAHTEVHBVM>().GOTOV = 1;
    answerMessages();
    callWindow(u"BrowseZahtevHBSM"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        for (const QString &b : {u"insert"_s, u"change"_s, u"delete"_s, u"view"_s}) {
            // The update is called directly and not through the buttons, so the refusal has to
            // come from the call itself and not from a disabled button.
            EXPECT_EQ(w.callUpdate(b == u"insert"_s ? RequestCode::Insert
                                   : b == u"change"_s ? RequestCode::Change
                                   : b == u"delete"_s ? RequestCode::Delete : RequestCode::View),
                      ResponseCode::Cancelled) << b.toStdString();
        }
    });
    // One message for each of the four attempts.
    EXPECT_EQ(shown().size(), 4);
    EXPECT_EQ(shown().value(0), u": Zahtev je evidentiran kako gotov. Nemate dozvolu da ga menjate!"_s);
    // RSA11, RSA12 and RSA21: the refused actions neither added nor removed a line.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBSM}"_s), QStringList{u"3"_s});
}

// A request's animal lines show the first farrowing or mating as
// day/month/two-digit year, in one owner's list, its form and the list of
// every line, and blank where none is known; both lists count their lines in
// bold.
TEST_P(SvinjeRequestWindows, ALinesFirstDateShowsWithATwoDigitYearAndTheListsCountInBold)
{
    const qint32 day = core::dayNumber(2025, 3, 7);
    // A DATUMP of 0 is the unknown date. Both pairs need the same type for the braced list, which
    // holds because qint32 is int.
    for (auto [tattoo, first] : {std::pair{"11", day}, std::pair{"12", 0}})
        ASSERT_TRUE(datatest::insertRow<ZAHTEVHBSM>(*session, [&](ZAHTEVHBSM &l) {
            l.BROJ = 1;
            l.SH_VLASNIKA = u"A"_s;
            l.TETOVIR = QString::fromLatin1(tattoo);
            l.ID = u"RSA"_s + QString::fromLatin1(tattoo);
            l.DATUMP = first;
        }));
    // The lines were inserted without a head or an owner row, so the records alone lead the list
    // to them.
    windows->record<ZAHTEVHBM>().BROJ = 1;
    windows->record<ZAHTEVHBVM>().BROJ = 1;
    windows->record<ZAHTEVHBVM>().SH_VLASNIKA = u"A"_s;
    // A null QString equals an empty one, so it matches the blank cell of the second line.
    const QStringList expected{u"07/03/25"_s, QString()};
    auto trimmed = [](QStringList l) {
        for (QString &s : l)
            s = s.trimmed();
        return l;
    };
    // A missing label gives an empty string, which fails the comparison instead of dereferencing
    // null.
    auto boldCount = [](ui::ListWindow &w) {
        const QLabel *count = w.widget()->window()->findChild<QLabel *>(u"count"_s);
        return count ? count->text() + (count->font().bold() ? u" (bold)"_s : QString()) : QString();
    };
    // Checked after the window has closed; it stays empty, and so fails, if the form never opened.
    QString inForm;
    callWindow(u"BrowseZahtevHBSM"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        EXPECT_EQ(trimmed(column(w, 3)), expected);
        EXPECT_EQ(boldCount(w), u"UKUPNO: 2 (bold)"_s);
        // The form opens on the first row, tattoo 11, the one with a date.
        withForm(w, u"view"_s, u"UpdateZAHTEVHBSM"_s, [&](ui::FormWindow &form) {
            inForm = form.field(LF::DATUMP)->displayText().trimmed();
            form.finish(ResponseCode::Cancelled);
        });
    });
    EXPECT_EQ(inForm, u"07/03/25"_s);
    callWindow(u"BrowseZahtevHBSMsve"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(trimmed(column(asList(c), 3)), expected);
        EXPECT_EQ(boldCount(asList(c)), u"UKUPNO: 2 (bold)"_s);
    });
}

// One owner's lines: "OBRIŠI SVE" stays hidden on a finished request, and on
// an open one clears that owner's lines alone once "DA" is answered; closing
// the list recounts the owner and the head, closing every line's list
// changes no count.
TEST_P(SvinjeRequestWindows, AnOwnersLinesAreClearedOnAnOpenRequestAndRecountedOnClose)
{
    ASSERT_EQ(insertRequest(u"0"_s, true), QStringList{u"00001"_s});
    windows->record<ZAHTEVHBM>().BROJ = 1;
    windows->record<ZAHTEVHBVM>().BROJ = 1;
    windows->record<ZAHTEVHBVM>().SH_VLASNIKA = u"A"_s;
    auto ownersLines = [&](int finished, int answer) {
        // Set on the record and not in the table, unlike in the test of the owners' list: this
        // list is opened on its own and takes the request's state from the record.
        windows->record<ZAHTEVHBM>().PREUZET = finished;
        answerMessages(answer);
        callWindow(u"BrowseZahtevHBSM"_s, RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &list = asList(c);
            emit list.window()->findChild<QShortcut *>(u"clearKey"_s)->activated();
            QApplication::processEvents();
            // The shortcut brings the button up only when PREUZET is 0.
            EXPECT_EQ(list.button(u"clearAll"_s)->isVisibleTo(list.widget()), finished == 0);
            if (finished == 0) {
                list.button(u"clearAll"_s)->click();
                QApplication::processEvents();
                EXPECT_FALSE(list.button(u"clearAll"_s)->isVisibleTo(list.widget()));
            }
            list.finish(ResponseCode::Cancelled);
        });
    };
    // The declined delete has to run before the confirmed one, since it is checked by A's two
    // lines still being there.
    ownersLines(1, 1);
    ownersLines(0, 2);   // "NE": nothing goes
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBSM} WHERE SH_VLASNIKA = 'A'"_s), QStringList{u"2"_s});
    // Each pass starts a new record of messages, so this is the declined pass alone: the question
    // and nothing after it.
    EXPECT_EQ(shown(), QStringList{u"BRISANJE STAVKI: Brisanje svih stavki zahteva?"_s});
    ownersLines(0, 1);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {ZAHTEVHBSM}"_s), QStringList{u"B"_s});
    // A's row stays with a count of 0. The head therefore still has 2 owners but only 1 animal,
    // unlike the delete from the owners' list, which leaves 0|0.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, UKGRLA FROM {ZAHTEVHBVM} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"A|0"_s, u"B|1"_s}));
    EXPECT_EQ(rows(u"SELECT UKVLASNIKA, UKGRLA FROM {ZAHTEVHBM}"_s), QStringList{u"2|1"_s});

    // 9 is deliberately not the true count. A recount would write 0 for A and 1 for B, so two
    // nines afterwards show that none took place.
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {ZAHTEVHBVM} SET UKGRLA = 9"_s).exec());
    callWindow(u"BrowseZahtevHBSMsve"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(column(asList(c), 1), QStringList{u"RSA21"_s});
    });
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {ZAHTEVHBVM}"_s), (QStringList{u"9"_s, u"9"_s}));
}

// A line's identifier of one of the owner's animals is found without the
// picker, from the first thing typed; an animal that cannot be read is told
// and the line not saved: it would keep what was typed in place of the
// animal's own values.
TEST_P(SvinjeRequestWindows, TheOwnersAnimalIsFoundAndOneThatCannotBeReadIsNotSaved)
{
    ASSERT_EQ(insertRequest(u"0"_s, true), QStringList{u"00001"_s});
    exec(u"DELETE FROM {ZAHTEVHBSM} WHERE ID = 'RSA12'"_s);
    windows->record<ZAHTEVHBM>().BROJ = 1;
    windows->record<ZAHTEVHBVM>().BROJ = 1;
    windows->record<ZAHTEVHBVM>().SH_VLASNIKA = u"A"_s;
    // The unreadable pass comes first because it must find no RSA12 line at all, while the
    // readable pass saves one.
    for (bool readable : {false, true}) {
        SCOPED_TRACE(readable ? "readable" : "unreadable");
        // Renaming the column makes reading the matings fail on the engine itself, while the
        // animal's own row remains readable.
        if (!readable)
            exec(u"ALTER TABLE {PRIPUST} RENAME COLUMN DATUM TO DATUM_X"_s);
        answerMessages();
        callWindow(u"BrowseZahtevHBSM"_s, RequestCode::None, [&](ui::WindowController &c) {
            withForm(asList(c), u"insert"_s, u"UpdateZAHTEVHBSM"_s, [&](ui::FormWindow &form) {
                // The picker is not expected. Its handler is there so that, should it open, the
                // test fails with a clear message and still gets to its end.
                actOn(u"IzaberiNerasta"_s, [](ui::WindowController &p) {
                    ADD_FAILURE() << "the picker opened";
                    if (moveTo(asList(p), u"RSA12"_s, 0))   // the test goes on
                        asList(p).selectCurrent();
                }, [&] { EXPECT_EQ(enter(form, LF::ID, u"RSA12"_s), readable); });
                // The typed 99 is a marker: a line saved with the typed values would carry it, and
                // the query at the end of the pass looks for it as well as for RSA12.
                EXPECT_TRUE(enter(form, LF::TETOVIR, u"99"_s));
                EXPECT_EQ(form.pressOk(), readable);
                if (!readable)
                    form.finish(ResponseCode::Cancelled);
            });
        });
        if (!readable) {
            // Put back before the assertions, so that a failed one does not leave the column
            // renamed, and because the readable pass needs it.
            exec(u"ALTER TABLE {PRIPUST} RENAME COLUMN DATUM_X TO DATUM"_s);
            ASSERT_FALSE(shown().isEmpty());
            EXPECT_TRUE(shown().first().startsWith(u": Podaci o grlu nisu pročitani, stavka nije upisana."_s))
                << shown().first().toStdString();
            // section(u'\n', 1) is everything after the first line, where the engine's own text
            // stands. Case is ignored because engines differ in how they write column names.
            EXPECT_TRUE(shown().first().section(u'\n', 1).contains(u"DATUM"_s, Qt::CaseInsensitive)) << shown().first().toStdString();
        }
        // The unreadable pass must leave no row. The readable one saves tattoo 12 and date 80002
        // in place of the typed 99.
        EXPECT_EQ(rows(u"SELECT TETOVIR, DATUMP FROM {ZAHTEVHBSM} WHERE ID = 'RSA12' OR TETOVIR = '99'"_s),
                  readable ? QStringList{u"12|80002"_s} : QStringList());
    }
}

TEST_P(SvinjeRequestWindows, PickersOfferTheOwnersAnimalsOfTheirSex)
{
    // The sows' picker has to offer 31, whose sex is empty, and 32 with "Z", but not 33, whose
    // status is "I". None of the three may turn up among the boars.
    for (auto [tattoo, sex, status] : {std::tuple{"31", "", ""}, std::tuple{"32", "Z", ""}, std::tuple{"33", "Z", "I"}})
        ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [&](SVINJE &s) {
            s.SH_VLASNIKA = u"A"_s;
            s.TETOVIR = QString::fromLatin1(tattoo);
            s.ID = u"RSA"_s + QString::fromLatin1(tattoo);
            s.POL = QString::fromLatin1(sex);
            s.STATUS = QString::fromLatin1(status);
            s.HB = u"HB-1"_s;
            s.DATUM = core::dayNumber(2023, 3, 5);
        }));
    // Each picker takes its owner from the record of its own kind of request, so both are set.
    windows->record<ZAHTEVHBVZ>().SH_VLASNIKA = u"A"_s;
    windows->record<ZAHTEVHBVM>().SH_VLASNIKA = u"A"_s;
    const struct
    {
        const char *picker;
        QStringList ids;
    } cases[] = {{"IzaberiKrmacu", {u"RSA31"_s, u"RSA32"_s}}, {"IzaberiNerasta", {u"RSA11"_s, u"RSA12"_s}}};
    for (const auto &c : cases)
        callWindow(QString::fromLatin1(c.picker), RequestCode::Select, [&](ui::WindowController &p) {
            EXPECT_EQ(column(asList(p), 0), c.ids) << c.picker;
            // Only these sows were given a birth date; the seeded boars have none, so the column
            // is checked for one picker.
            if (c.ids.first() == u"RSA31"_s) {   // the birth on a two-digit year
                EXPECT_EQ(column(asList(p), 4), (QStringList{u"05/03/23"_s, u"05/03/23"_s}));
            }
            p.finish(ResponseCode::Cancelled);
        });
}

// The fill, the bulk delete and the recount on close that the database
// refuses are told in the user's words, the engine's code, step and text
// after; the request stays as it was.
TEST_P(SvinjeRequestWindows, ARefusedFillDeleteOrRecountIsToldInTheUsersWords)
{
    ASSERT_EQ(insertRequest(u"0"_s, true), QStringList{u"00001"_s});
    // Set only after request 1 has been filled, which gives the later checks an untouched request
    // beside the failed one.
    refuseStatements(u"ZAHTEVHBSM"_s, u"INSERT"_s);
    answerMessages();
    // Only the fill fails: the new request itself is saved and listed as 00002.
    EXPECT_EQ(insertRequest(u"0"_s, true), (QStringList{u"00001"_s, u"00002"_s}));
    allowStatements(u"ZAHTEVHBSM"_s);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().startsWith(u": Grla nisu preuzeta, zahtev je ostao kakav je bio."_s))
        << shown().first().toStdString();
    EXPECT_TRUE(shown().first().section(u'\n', 1).contains(u"refused"_s)) << shown().first().toStdString();
    // Request 2 stands at 0|0, while request 1 keeps its totals.
    EXPECT_EQ(rows(u"SELECT BROJ, UKVLASNIKA, UKGRLA FROM {ZAHTEVHBM} ORDER BY BROJ"_s),
              (QStringList{u"1|2|3"_s, u"2|0|0"_s}));

    // Two refusals for one visit to the owners' list: the DELETE stops the bulk delete, the UPDATE
    // stops the head's recount on close. The second could not be set before the filling of request
    // 1, which updates the head too.
    refuseStatements(u"ZAHTEVHBVM"_s, u"DELETE"_s);
    refuseStatements(u"ZAHTEVHBM"_s, u"UPDATE"_s);
    answerMessages();
    callWindow(u"ZahteviHBM"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        actOn(u"BrowseZahtevHBVM"_s, [&](ui::WindowController &o) {
            ui::ListWindow &list = asList(o);
            emit list.window()->findChild<QShortcut *>(u"clearKey"_s)->activated();
            QApplication::processEvents();
            list.button(u"clearAll"_s)->click();
            QApplication::processEvents();
            list.finish(ResponseCode::Cancelled);
        }, [&] { click(w, u"owners"_s); });
    });
    allowStatements(u"ZAHTEVHBVM"_s);
    allowStatements(u"ZAHTEVHBM"_s);
    const QStringList told = shown();
    // In order: the question, the delete's failure and the recount's failure. The list of messages
    // is copied first, and mid(1) below leaves the question out, as it carries no engine text.
    ASSERT_EQ(told.size(), 3) << told.join(u" | "_s).toStdString();
    EXPECT_TRUE(told.at(1).startsWith(u": Stavke zahteva nisu obrisane, zahtev je ostao kakav je bio."_s))
        << told.at(1).toStdString();
    EXPECT_TRUE(told.at(2).startsWith(u": Ukupni brojevi vlasnika i grla na zahtevu nisu prebrojani."_s))
        << told.at(2).toStdString();
    for (const QString &t : told.mid(1))
        EXPECT_TRUE(t.section(u'\n', 1).contains(u"refused"_s)) << t.toStdString();
    // The refusal hits the owner rows, yet the three animal lines are still there as well: the
    // delete takes effect as a whole or not at all.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBSM} WHERE BROJ = 1"_s), QStringList{u"3"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBVM} WHERE BROJ = 1"_s), QStringList{u"2"_s});
}

// A fill's failure names the step it stopped at: the animal lines, the owner
// lines or the head's counters; the owner list's recount at close is "# ".
TEST_P(SvinjeRequestWindows, AFailedStepIsToldByItsMark)
{
    // Each case refuses one table's statement, so the steps before it succeed. With INSERT refused
    // on the owner rows, the animal lines go in first and the failure is marked "#B ".
    const struct { QString table, statement, mark; } cases[] = {
        {u"ZAHTEVHBSM"_s, u"INSERT"_s, u"#A "_s},
        {u"ZAHTEVHBVM"_s, u"INSERT"_s, u"#B "_s},
        {u"ZAHTEVHBM"_s, u"UPDATE"_s, u"#C "_s},
    };
    ASSERT_EQ(insertRequest(u"0"_s, true), QStringList{u"00001"_s});
    int number = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mark.toStdString());
        refuseStatements(c.table, c.statement);
        answerMessages();
        // Each refused fill still leaves its new request in the list, so the row count goes 2, 3,
        // 4. The last case refuses only UPDATE on the head, so the head's own INSERT gets through.
        EXPECT_EQ(insertRequest(u"0"_s, true).size(), ++number);
        allowStatements(c.table);
        ASSERT_EQ(shown().size(), 1);
        EXPECT_TRUE(shown().first().section(u'\n', 1).contains(c.mark)) << shown().first().toStdString();
    }

    // No fill this time: opening the owners and closing them again is enough to run the recount.
    refuseStatements(u"ZAHTEVHBM"_s, u"UPDATE"_s);
    answerMessages();
    callWindow(u"ZahteviHBM"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        actOn(u"BrowseZahtevHBVM"_s, [&](ui::WindowController &o) { asList(o).finish(ResponseCode::Cancelled); },
              [&] { click(w, u"owners"_s); });
    });
    allowStatements(u"ZAHTEVHBM"_s);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().startsWith(u": Ukupni brojevi vlasnika i grla na zahtevu nisu prebrojani."_s))
        << shown().first().toStdString();
    // "# " cannot match inside "#A ", where a letter follows the sign, so this tells the recount's
    // mark from those of the fill.
    EXPECT_TRUE(shown().first().section(u'\n', 1).contains(u"# "_s)) << shown().first().toStdString();
    EXPECT_FALSE(shown().first().section(u'\n', 1).contains(u"#A "_s)) << shown().first().toStdString();
}

// On a request without owners the owners' buttons wait for a row; the
// request's whole list of animals opens all the same.
TEST_P(SvinjeRequestWindows, AnEmptyRequestStillOpensItsWholeListOfAnimals)
{
    // Saved without the fill, so the request has no owner rows.
    ASSERT_EQ(insertRequest(u"0"_s, false), QStringList{u"00001"_s});
    callWindow(u"ZahteviHBM"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        actOn(u"BrowseZahtevHBVM"_s, [&](ui::WindowController &o) {
            ui::ListWindow &list = asList(o);
            // These three act on the current owner, and there is none.
            for (const char *name : {"lines", "print", "request"})
                EXPECT_FALSE(list.button(QString::fromLatin1(name))->isEnabled()) << name;
            EXPECT_TRUE(list.button(u"allLines"_s)->isEnabled());
            list.finish(ResponseCode::Cancelled);
        }, [&] { click(w, u"owners"_s); });
    });
}

// From the menu the tattoos' trim counts what it trimmed; one the database
// refuses changes no tattoo and is told in the user's words, the engine's after.
TEST_P(SvinjeRequestWindows, TheTattooTrimFromTheMenuCountsOrTellsARefusal)
{
    // Two trailing blanks make the tattoo 4 characters long; the other seeded tattoos have none,
    // so a trim has exactly one to count.
    exec(u"UPDATE {SVINJE} SET TETOVIR = '11  ' WHERE ID = 'RSA11'"_s);
    refuseStatements(u"SVINJE"_s, u"UPDATE"_s);
    EXPECT_EQ(callWindow(u"UkloniPrazneKaraktere"_s, RequestCode::None), ResponseCode::Cancelled);
    allowStatements(u"SVINJE"_s);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().startsWith(u": Prazni karakteri iza tetovira nisu uklonjeni, nijedan tetovir nije "
                                           "promenjen."_s))
        << shown().first().toStdString();
    EXPECT_TRUE(shown().first().section(u'\n', 1).contains(u"refused"_s)) << shown().first().toStdString();
    // The length is read because a comparison of the text may ignore trailing blanks on some
    // engines.
    EXPECT_EQ(rows(u"SELECT LENGTH(TETOVIR) FROM {SVINJE} WHERE ID = 'RSA11'"_s), QStringList{u"4"_s});

    answerMessages();
    // The same call, once the refusal is lifted, completes and reports the single trimmed tattoo,
    // whose length falls from 4 to 2.
    EXPECT_EQ(callWindow(u"UkloniPrazneKaraktere"_s, RequestCode::None), ResponseCode::Completed);
    EXPECT_EQ(shown(), QStringList{u": Broj tetovira sa uklonjenim praznim karakterima: 1"_s});
    EXPECT_EQ(rows(u"SELECT LENGTH(TETOVIR) FROM {SVINJE} WHERE ID = 'RSA11'"_s), QStringList{u"2"_s});
}

// The registration's lists show their dates with the year in two digits (the
// pedigree orders' with dots), as the rows of a request, a licence request,
// its boars and the boars' picker, a pedigree order and its lines are read.
TEST_P(SvinjeRequestWindows, TheRegistrationListsShowTheirDatesWithATwoDigitYear)
{
    const qint32 day = core::dayNumber(2025, 3, 7);
    ASSERT_TRUE(datatest::insertRow<ZAHTEVHBZ>(*session, [&](ZAHTEVHBZ &h) {
        h.BROJ = 1;
        h.DATUM = day;
    }));
    ASSERT_TRUE(datatest::insertRow<NDOZVOLE>(*session, [&](NDOZVOLE &h) {
        h.BROJ = 1;
        h.DATUM = day;
    }));
    // The lines share BROJ 1 with their heads, which is how the lists opened from those heads find
    // them.
    ASSERT_TRUE(datatest::insertRow<SDOZVOLE>(*session, [&](SDOZVOLE &l) {
        l.BROJ = 1;
        l.TETOVIR = u"11"_s;
        l.DATUMRODJENJA = day;
    }));
    ASSERT_TRUE(datatest::insertRow<PEDNS>(*session, [&](PEDNS &h) {
        h.BROJ = 1;
        h.DATUM = day;
        h.DATUM_KODA = day;
    }));
    ASSERT_TRUE(datatest::insertRow<PEDSS>(*session, [&](PEDSS &l) {
        l.BROJ = 1;
        l.TETOVIR = u"11"_s;
        l.DATUMR = day;
        l.DATUM_PRI = day;
    }));
    // Gives every seeded animal the same birth date, so it does not matter which boar comes first
    // in the picker.
    exec(u"UPDATE {SVINJE} SET DATUM = :d"_s, {{u"d"_s, day}});
    // Reads the first row's cell in each given column. value(0) on an empty column gives an empty
    // string, so a list without rows fails the comparison and does not crash.
    const auto dates = [](ui::ListWindow &w, const QList<int> &columns) {
        QStringList out;
        for (int c : columns)
            out << column(w, c).value(0);
        return out;
    };
    // Collected inside the windows and compared after all of them have closed; a window that never
    // opened leaves its list empty and fails below.
    QStringList requests, licences, boars, picked, orders, pedigreeLines;
    callWindow(u"ZahteviHBZ"_s, RequestCode::None, [&](ui::WindowController &c) { requests = dates(asList(c), {1}); });
    callWindow(u"ZahteviNerast"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        licences = dates(w, {1});
        actOn(u"StavkeZahtevaZaRegistraciju"_s, [&](ui::WindowController &o) {
            boars = dates(asList(o), {2});
            o.finish(ResponseCode::Cancelled);
        }, [&] { click(w, u"lines"_s); });
    });
    callWindow(u"IzaberiNerastaZaDozvolu"_s, RequestCode::Select, [&](ui::WindowController &c) {
        picked = dates(asList(c), {4});
        c.finish(ResponseCode::Cancelled);
    });
    callWindow(u"PedigreNalozi"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        // A pedigree order and its lines have two date columns each, so two cells are read from
        // either list.
        orders = dates(w, {1, 7});
        actOn(u"StavkePedigrea"_s, [&](ui::WindowController &o) {
            pedigreeLines = dates(asList(o), {4, 8});
            o.finish(ResponseCode::Cancelled);
        }, [&] { click(w, u"lines"_s); });
    });
    EXPECT_EQ(requests, QStringList{u"07/03/25"_s});
    EXPECT_EQ(licences, QStringList{u"07/03/25"_s});
    EXPECT_EQ(boars, QStringList{u"07/03/25"_s});
    EXPECT_EQ(picked, QStringList{u"07/03/25"_s});
    EXPECT_EQ(orders, (QStringList{u"07.03.25"_s, u"07.03.25"_s}));
    EXPECT_EQ(pedigreeLines, (QStringList{u"07.03.25"_s, u"07.03.25"_s}));
}

// Runs each test above once for every engine in HB_ENGINES, so expectations and SQL here have to
// hold on all of them.
INSTANTIATE_TEST_SUITE_P(Engines, SvinjeRequestWindows, HB_ENGINES);

} // namespace
