// Svinje's breeders list with the herd's breakdown: each of the ten counts
// once (a sow with both numbers, an "n" and a "-" herd-book number, a gilt with
// a herd-book number, boars by number), young stock tested 335 and 336 days ago,
// already in the register, of a crossed sire, of a boar and of a culled sow;
// one breed; an inactive owner and one whose pigs are all culled left out; the
// list with its totals and breed, a breed picked from the breeds; the print
// compared whole.

#include "tools/testmain/qstringprinter.h"
#include "svinje/dictionary/tests/svinjeenginetest.h"
#include "windowdriver.h"

#include "svinje/breeders/breeders.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/ODABRANO.h"
#include "svinje_dict/tables/Rase.h"
#include "svinje_dict/tables/SPISODG.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/breeders/flockbreedersoutput.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "reportgolden.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;


namespace {

using namespace svinje;
namespace br = common::breeders;

// Must be the same day as the fixture's fixed clock: the fill counts back from the application
// state's today, and the rows tested 335 and 336 days before have to fall on either side of its
// limit.
const qint32 kBreedersDay = core::dayNumber(2026, 12, 20);

// Gives each test the same small herd, in which nearly every row is there to reach one particular
// branch of the fill. Changing a row changes the expected counts, the totals line and the printed
// pages together.
class SvinjeBreeders : public svinjetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // An ASSERT or a skip in the base leaves only the base's SetUp, so it has to be asked
        // about here; otherwise the inserts below would run without a usable session.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The fill and the print ask AppState::instance() for the day and the settings, so the
        // object has to live through the whole test body.
        state = std::make_unique<ui::AppState>();
        state->setProgramName(u"Svinje"_s);
        // Both settings are printed at the head of the report and are therefore part of the
        // expected print.
        state->setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača svinja"_s);
        state->setSetting(u"MESTO"_s, u"Sombor"_s);
        data::Session &s = *session;
        // The place gives the list's query on MES:SH_SLUZBE a value to find through the owner's
        // join.
        datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"P1"_s; m.NAZIV = u"Sombor"_s; m.SH_SLUZBE = 7; });
        // 0003 is inactive with a pig that would otherwise count; 0004 is active but keeps only a
        // culled one. Neither may get a row, each for its own reason.
        const struct { const char16_t *code, *name; int inactive; } owners[] = {
            {u"0001", u"Petrović Petar", 0}, {u"0002", u"Jović Jovan", 0}, {u"0003", u"Ilić Ilija", 1}, {u"0004", u"Marić Mara", 0}};
        for (const auto &o : owners)
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromUtf16(o.code);
                v.IME = QString::fromUtf16(o.name);
                v.SH_MESTA = u"P1"_s;
                v.NEAKTIVAN = quint8(o.inactive);
            }));
        // Each pig's expected count is in its comment.
        const struct { const char16_t *owner, *tattoo, *sex, *hb, *rb, *breed, *status; bool farrowed; } pigs[] = {
            {u"0001", u"1", u"Ž", u"H1", u"R1", u"LANDRAS", u"", true},      // Krnace RB
            {u"0001", u"2", u"Ž", u"n-22", u"", u"LANDRAS", u"", true},      // Krmace N
            {u"0001", u"3", u"Ž", u"-", u"", u"LANDRAS", u"", true},         // Krmace BEZ
            {u"0001", u"4", u"Ž", u"", u"", u"LANDRAS", u"", true},          // Krmace BEZ
            {u"0001", u"5", u"Ž", u"H5", u"", u"LANDRAS", u"", true},        // Krmace HB
            {u"0001", u"6", u"Ž", u"H6", u"R6", u"LANDRAS", u"", false},     // Nazimice, whatever her numbers
            {u"0001", u"7", u"M", u"-", u"R7", u"LANDRAS", u"", false},      // Nerastovi RB
            {u"0001", u"8", u"M", u"H8", u"R8", u"LANDRAS", u"", false},     // Nerastovi HB
            {u"0001", u"9", u"M", u"", u"", u"LANDRAS", u"", false},         // Nerastovi BEZ
            {u"0001", u"10", u"Ž", u"H10", u"", u"LANDRAS", u"I", true},     // culled
            {u"0001", u"11", u"Ž", u"H11", u"", u"DUROK", u"", true},        // Krmace HB of another breed
            {u"0002", u"1", u"Ž", u"", u"", u"DUROK", u"", false},           // Nazimice
            {u"0003", u"1", u"M", u"H31", u"", u"LANDRAS", u"", false},      // inactive owner
            {u"0004", u"1", u"Ž", u"H41", u"", u"LANDRAS", u"I", true}};     // all culled
        int litter = 0;
        for (const auto &p : pigs) {
            ASSERT_TRUE(datatest::insertRow<SVINJE>(s, [&](SVINJE &g) {
                g.SH_VLASNIKA = QString::fromUtf16(p.owner);
                g.SH_ODG = g.SH_VLASNIKA;
                // Tattoos repeat between owners, every owner here has a pig 1, so the owner's code
                // is needed to make the ID distinct. The same repetition shows that the fill
                // matches by owner and tattoo together.
                g.ID = u"RS%1-%2"_s.arg(QString::fromUtf16(p.owner), QString::fromUtf16(p.tattoo));
                g.TETOVIR = QString::fromUtf16(p.tattoo);
                g.POL = QString::fromUtf16(p.sex);
                g.HB = QString::fromUtf16(p.hb);
                g.RB = QString::fromUtf16(p.rb);
                g.RASA = QString::fromUtf16(p.breed);
                g.STATUS = QString::fromUtf16(p.status);
            }));
            // The litter row alone makes a sow a mother for the fill. Its date plays no part,
            // since the fill asks only whether such a row exists.
            if (p.farrowed) {
                ASSERT_TRUE(datatest::insertRow<SPRAS>(s, [&](SPRAS &r) {
                    r.SH_VLAM = QString::fromUtf16(p.owner);
                    r.TETOVIRM = QString::fromUtf16(p.tattoo);
                    r.DATUM = kBreedersDay - 400;
                    // The counter runs on over all owners, so no two litters share a number.
                    r.RECNO = QString::number(++litter);
                }));
            }
        }
        // The young stock in test, by dam.
        const struct { const char16_t *owner, *dam; int ago, tattoo; const char16_t *sex, *sire, *damBreed; } tested[] = {
            {u"0001", u"6", 335, 501, u"M", u"LANDRAS", u"LANDRAS"},   // counted: 335 days
            {u"0001", u"6", 336, 502, u"Ž", u"LANDRAS", u"LANDRAS"},   // too old
            {u"0001", u"6", 10, 9, u"Ž", u"LANDRAS", u"LANDRAS"},      // pig 9 of the owner now
            {u"0001", u"5", 5, 503, u"Ž", u"DUROK", u"LANDRAS"},       // DUROKLANDRAS: every breed only
            {u"0001", u"8", 1, 504, u"Ž", u"LANDRAS", u"LANDRAS"},     // of a boar
            {u"0001", u"10", 1, 505, u"Ž", u"LANDRAS", u"LANDRAS"},    // of a culled sow
            {u"0002", u"1", 1, 506, u"M", u"DUROK", u"DUROK"}};        // counted
        // With every breed asked, three of the seven rows count: 501 and 506 as males, 503 as a
        // female. 502 is a day too old and 9 is already a pig of the same owner. 504 and 505 pass
        // those tests but reach no counted sow, since pig 8 is a boar and pig 10 is culled.
        for (const auto &t : tested)
            ASSERT_TRUE(datatest::insertRow<ODABRANO>(s, [&](ODABRANO &o) {
                o.SH_VLAM = QString::fromUtf16(t.owner);
                o.TETOVIRM = QString::fromUtf16(t.dam);
                o.DATUM = kBreedersDay - t.ago;
                // A number here but text in SVINJE; the fill casts it, so 9 meets the pig with
                // tattoo "9".
                o.TETOVIR = t.tattoo;
                o.POL = QString::fromUtf16(t.sex);
                o.ORASA = QString::fromUtf16(t.sire);
                o.MRASA = QString::fromUtf16(t.damBreed);
            }));
    }
    void TearDown() override
    {
        // The last breed is stored without a session, so one left by a dialog could reach the next
        // test; it is emptied while the state still exists.
        br::setLastBreed(QString());
        state.reset();
        EngineTest::TearDown();
    }

    // Reads the work table back in its own column order, which the expected strings have to follow
    // and which differs from the list's. ORDER BY fixes the order of the owners, which SQL
    // otherwise leaves open.
    QStringList counts()
    {
        return rows(u"SELECT SH_VLASNIKA, NAZIMICE, KRMACEHB, KRNACERB, KRMACEN, KRMACEBEZ, NERASTOVIHB, NERASTOVIRB, "
                    "NERASTOVIBEZ, PODMLADAKM, PODMLADAKZ, UKUPNO FROM {SPISODG} ORDER BY SH_VLASNIKA"_s);
    }

    // Declared ahead of the guard and the state: members are built in this order and destroyed in
    // reverse, so the clock is fixed before SetUp() makes the state and outlives everything that
    // reads it.
    core::FixedClock clock{QDateTime(QDate(2026, 12, 20), QTime(10, 30))};
    core::ClockOverride clockGuard{clock};
    std::unique_ptr<ui::AppState> state;
};

} // namespace

// Each TEST_P below runs once for every engine in HB_ENGINES, with the data inserted anew by
// SetUp().
INSTANTIATE_TEST_SUITE_P(Engines, SvinjeBreeders, HB_ENGINES);

// The progress windows shown while it lives: each one's title and text line.
class ShownProgress : public QObject
{
public:
    // Installed on the application, the filter sees the events of every widget, so the progress
    // window is caught though the test never holds a pointer to it and it is gone before the list
    // can be examined.
    ShownProgress() { qApp->installEventFilter(this); }
    ~ShownProgress() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Show is recorded per window, so two fills would leave two entries. The label is used
        // without a check: the progress window must have a QLabel named textLabel.
        if (event->type() == QEvent::Show)
            if (auto *w = qobject_cast<ui::ProcessWindow *>(watched))
                shown << w->windowTitle() + u'|' + w->findChild<QLabel *>(u"textLabel"_s)->text();
        // False passes the event on, so watching does not alter how the windows behave.
        return false;
    }
};

// Traced for 0001 with every breed: eleven pigs less the culled one make 10. Pigs 5 and 11 are the
// sows with HB, 3 and 4 the sows with none, and the other six categories hold one pig each, so
// 1+2+1+1+2+1+1+1 is 10. For LANDRAS pig 11 drops out, which gives 9, and so does the crossed
// young female 503.
TEST_P(SvinjeBreeders, EachPigInOneCountAndTheYoungStockApart)
{
    // Owner | gilts | sows HB, RB, N, none | boars HB, RB, none | young stock M, Ž | total.
    const struct { const char *breed; QStringList rows; } cases[] = {
        {"", {u"0001|1|2|1|1|2|1|1|1|1|1|10"_s, u"0002|1|0|0|0|0|0|0|0|1|0|1"_s}},
        {"LANDRAS", {u"0001|1|1|1|1|2|1|1|1|1|0|9"_s}},
        {"DUROK", {u"0001|0|1|0|0|0|0|0|0|0|0|1"_s, u"0002|1|0|0|0|0|0|0|0|1|0|1"_s}},
        {"PIETREN", {}}};
    // The cases share one session and one work table, so the loop also shows that a fill leaves no
    // rows of the breed before: PIETREN, run after DUROK, must end empty.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.breed);
        const br::FillOutcome outcome = fillBreedersBreakdown(*session, QString::fromLatin1(c.breed));
        ASSERT_TRUE(outcome.result) << outcome.result.text().toStdString();
        EXPECT_EQ(counts(), c.rows);
    }
}

// Goes through the windows as a user meets them: the breed dialog, the fill, the list with its
// totals and query, then the dialog alone with a pick that completes and one that is cancelled.
TEST_P(SvinjeBreeders, TheListTotalsItsRowsUnderItsBreed)
{
    ui::ErrorManager errors;
    ui::MessageRecorder messages;
    std::shared_ptr<data::Session> windows = newSession();
    ASSERT_TRUE(windows->connect());
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registerBreedersProcedures(registry);
    // The registry belongs to the whole program and would carry these names into the next test. A
    // destructor removes them even when an ASSERT leaves the test early.
    struct Unregister
    {
        ~Unregister()
        {
            for (const char *name : {"OdrediRasu", "SpisakOdgajivaca", "IspisSpiskaOdg"})
                ui::ProcedureRegistry::program().remove(QString::fromLatin1(name));
        }
    } unregister;
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = windows;
    // The calls are nested because the dialog opens inside the list's call: the inner one answers
    // the breed dialog, the outer one acts on the list that follows. `act` does not run when no
    // list opens, which is why callers keep a flag. The list's response is returned.
    const auto open = [&](const QString &breed, bool ok, const std::function<void(ui::ListWindow &)> &act) {
        return uitest::callAndAct<ui::ListWindow>(u"SpisakOdgajivaca"_s, act, [&] {
            return uitest::callAndAct<ui::WindowController>(u"OdrediRasu"_s, [&](ui::WindowController &dialog) {
                // Holds on every opening, also after an earlier round has stored a breed.
                EXPECT_EQ(dialog.window()->findChild<QLineEdit *>(u"RASA"_s)->text(), QString());
                dialog.window()->findChild<QLineEdit *>(u"RASA"_s)->setText(breed);
                dialog.window()->findChild<QPushButton *>(ok ? u"ok"_s : u"cancel"_s)->click();
            }, [&] { return registry.call(u"SpisakOdgajivaca"_s, ui::RequestCode::None, caller, nullptr); });
        });
    };
    // The checks inside the callback would pass unseen if the list never opened; the flag proves
    // that they ran.
    bool listed = false;
    qsizetype viewedAt = -1;   // the message "&View" showed
    // The list fills under Svinje's own progress window.
    ShownProgress progress;
    open(u"LANDRAS"_s, true, [&](ui::ListWindow &list) {
        listed = true;
        EXPECT_EQ(list.list()->rowCount(), 1);
        EXPECT_EQ(list.window()->findChild<QLabel *>(u"RASA"_s)->text(), u"RASA: LANDRAS"_s);
        // The single row of 0001 summed, in the order of kCounts: young stock first, Ukupno last.
        // The second 1 after the caption is the male 501; the 0 before it shows that DUROKLANDRAS
        // was not taken for LANDRAS.
        EXPECT_EQ(list.window()->findChild<QLabel *>(u"totals"_s)->text(),
                  u"Odgajivača: 1   0   1   1   1   1   1   2   1   1   1   9"_s);
        EXPECT_TRUE(list.button(u"print"_s)->isEnabled());
        // No form: "&View" shows the highlighted breeder's row read only.
        QPushButton *view = list.button(u"view"_s);
        ASSERT_TRUE(view && view->isVisibleTo(list.window()));
        const qsizetype before = messages.messages().size();
        // Kept so that the sweep at the end does not report this one expected message as a
        // failure.
        viewedAt = before;
        view->click();
        ASSERT_EQ(messages.messages().size(), before + 1);
        EXPECT_EQ(messages.messages().last().caption, u"SPISAK ODGAJIVAČA"_s);
        EXPECT_TRUE(messages.messages().last().text.startsWith(
            u"SIFRA: "_s + list.list()->current()->texts.value(0).trimmed() + u"\nNAZIV ODGAJIVACA: "_s))
            << messages.messages().last().text.toStdString();
        // The query's items with their expressions and pictures, in their order.
        QStringList query;
        // Eight counts, then the three codes. Podmladak Z, Podmladak M and Nerastovi RB are absent
        // because they have no query title.
        for (const ui::QueryField &f : list.declaration().queryFields)
            query << f.title + u'|' + f.field + u'|' + f.picture;
        EXPECT_EQ(query, (QStringList{u"Nazimice|SODG:NAZIMICE|@n-7"_s, u"KrmaceHB|SODG:KRMACEHB|@n-7"_s,
                                      u"KrnaceRB|SODG:KRNACERB|@n-7"_s, u"KrmaceN|SODG:KRMACEN|@n-7"_s,
                                      u"KrmaceBEZ|SODG:KRMACEBEZ|@n-7"_s, u"NerastoviHB|SODG:NERASTOVIHB|@n-7"_s,
                                      u"NerastoviBEZ|SODG:NERASTOVIBEZ|@n-7"_s, u"Ukupno|SODG:UKUPNO|@n-7"_s,
                                      u"SIFRA VLASNIKA|SODG:SH_VLASNIKA|@s4"_s, u"SIFRA MESTA|VLA:SH_MESTA|@s5"_s,
                                      u"SIFRA ROO|MES:SH_SLUZBE|@n02"_s}));
        // Uses a field of the place and one of the owner, so it is accepted only when both joins
        // and their prefixes are in order.
        EXPECT_TRUE(list.setQuery(u"MES:SH_SLUZBE >= 0 AND VLA:SH_MESTA <> '#'"_s));
    });
    EXPECT_TRUE(listed);
    // Compared before the list is opened again, so exactly one window is expected: the title given
    // in declare(), then an empty text after the bar.
    EXPECT_EQ(progress.shown, QStringList{u"OBRADA U TOKU..|"_s});
    listed = false;
    // No pig has this breed. The fill still succeeds, so the list opens, but without rows there is
    // nothing to print.
    open(u"PIETREN"_s, true, [&](ui::ListWindow &list) {
        listed = true;
        EXPECT_EQ(list.list()->rowCount(), 0);
        EXPECT_FALSE(list.button(u"print"_s)->isEnabled());
    });
    EXPECT_TRUE(listed);
    // A cancelled dialog ends the whole call as Cancelled and opens no list. It must not store its
    // empty field either, which the check of the last breed below confirms.
    listed = false;
    EXPECT_EQ(open(QString(), false, [&](ui::ListWindow &) { listed = true; }), ui::ResponseCode::Cancelled);
    EXPECT_FALSE(listed);
    // The breed stays after the list closed.
    EXPECT_EQ(br::lastBreed(), u"PIETREN"_s);
    // A breed picked from the breeds fills the field; the window opens empty again.
    registry.add(u"BrowseRase"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     EXPECT_EQ(call.request, ui::RequestCode::Select);
                     // Answers as the breeds' list does, by leaving the row in the session's Rase
                     // record. That works only with the caller's session, because the dialog reads
                     // the record from its own.
                     call.session->record<Rase>().RASA = u"DUROK"_s;
                     return ui::ResponseCode::Completed;
                 });
    bool picked = false;
    uitest::callAndAct<ui::WindowController>(u"OdrediRasu"_s, [&](ui::WindowController &dialog) {
        picked = true;
        EXPECT_EQ(dialog.window()->findChild<QLineEdit *>(u"RASA"_s)->text(), QString());
        // The click runs the whole pick before it returns, so the field can be read on the next
        // line.
        dialog.window()->findChild<QPushButton *>(u"lookup"_s)->click();
        EXPECT_EQ(dialog.window()->findChild<QLineEdit *>(u"RASA"_s)->text(), u"DUROK"_s);
    }, [&] { return registry.call(u"OdrediRasu"_s, ui::RequestCode::None, caller, nullptr); });
    EXPECT_TRUE(picked);
    // A cancelled pick keeps the breed typed, whatever row the breeds' list read last.
    registry.remove(u"BrowseRase"_s);
    registry.add(u"BrowseRase"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     // Writes DUROK as the completed pick did, so only the response differs.
                     // PIETREN staying in the field shows that the dialog goes by the response and
                     // not by what the record holds.
                     call.session->record<Rase>().RASA = u"DUROK"_s;
                     return ui::ResponseCode::Cancelled;
                 });
    picked = false;
    uitest::callAndAct<ui::WindowController>(u"OdrediRasu"_s, [&](ui::WindowController &dialog) {
        picked = true;
        auto *breed = dialog.window()->findChild<QLineEdit *>(u"RASA"_s);
        breed->setText(u"PIETREN"_s);
        dialog.window()->findChild<QPushButton *>(u"lookup"_s)->click();
        EXPECT_EQ(breed->text(), u"PIETREN"_s);
    }, [&] { return registry.call(u"OdrediRasu"_s, ui::RequestCode::None, caller, nullptr); });
    registry.remove(u"BrowseRase"_s);
    EXPECT_TRUE(picked);
    // Any other message means that something in the run complained; it fails the test and shows
    // its text.
    for (qsizetype i = 0; i < messages.messages().size(); ++i)
        if (i != viewedAt)
            ADD_FAILURE() << messages.messages()[i].text.toStdString();
}

// Enter goes on from the breed to OK: the "..." beside the breed is the
// mouse's way to the breeds' list, never a stop (there the next Enter opened
// the list instead of the breeders' list asked for).
TEST_P(SvinjeBreeders, EnterGoesFromTheBreedPastItsButton)
{
    ui::ErrorManager errors;
    ui::MessageRecorder messages;
    std::shared_ptr<data::Session> windows = newSession();
    ASSERT_TRUE(windows->connect());
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registerBreedersProcedures(registry);
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = windows;
    QString reached;
    uitest::callAndAct<ui::WindowController>(u"OdrediRasu"_s, [&](ui::WindowController &dialog) {
        auto *breed = dialog.window()->findChild<QLineEdit *>(u"RASA"_s);
        ASSERT_TRUE(breed);
        // Qt reports a focus widget only for an active window, and activation may arrive later as
        // an event, hence the wait that follows.
        dialog.window()->activateWindow();
        breed->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == breed; }, 120000));
        QTest::keyClick(breed, Qt::Key_Return);
        // Waits for any change of focus and not for OK in particular, so a wrong stop is recorded
        // and named below instead of running into the time limit.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != breed; }, 120000));
        // Copied while the dialog is open, since its widgets may be gone once the call returns.
        reached = QApplication::focusWidget()->objectName();
        // Cancel, so that this test stores no breed.
        dialog.window()->findChild<QPushButton *>(u"cancel"_s)->click();
    }, [&] { return registry.call(u"OdrediRasu"_s, ui::RequestCode::None, caller, nullptr); });
    for (const char *name : {"OdrediRasu", "SpisakOdgajivaca", "IspisSpiskaOdg"})
        registry.remove(QString::fromLatin1(name));
    // The two checks need each other: if an ASSERT left the callback early, `reached` would be
    // empty and this one alone would pass.
    EXPECT_NE(reached, u"lookup"_s);
    EXPECT_FALSE(reached.isEmpty());
}

// A fill that fails (the tests' table a view without its columns) opens no
// list; the user is told why in Serbian, then the step's mark and the
// engine's words.
TEST_P(SvinjeBreeders, AFailedFillOpensNoListAndSaysWhy)
{
    ui::ErrorManager errors;
    ui::MessageRecorder messages;
    std::shared_ptr<data::Session> windows = newSession();
    ASSERT_TRUE(windows->connect());
    // The name ODABRANO still exists but offers only a column X, so the fill cannot read the young
    // stock. Whether the table check or the INSERT is the one to fail, the mark is 'A' in both
    // cases.
    for (const QString &sql : {u"DROP TABLE {ODABRANO}"_s, u"CREATE VIEW {ODABRANO} AS SELECT 1 AS X"_s})
        exec(sql);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registerBreedersProcedures(registry);
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = windows;
    bool listed = false;
    // Nested as the calls happen, with the breed left empty. The dialog is confirmed, so what
    // keeps the list closed is the fill and not a cancel.
    const ui::ResponseCode r = uitest::callAndAct<ui::ListWindow>(u"SpisakOdgajivaca"_s, [&](ui::ListWindow &) { listed = true; }, [&] {
        return uitest::callAndAct<ui::WindowController>(u"OdrediRasu"_s, [&](ui::WindowController &dialog) {
            dialog.window()->findChild<QPushButton *>(u"ok"_s)->click();
        }, [&] { return registry.call(u"SpisakOdgajivaca"_s, ui::RequestCode::None, caller, nullptr); });
    });
    for (const char *name : {"OdrediRasu", "SpisakOdgajivaca", "IspisSpiskaOdg"})
        registry.remove(QString::fromLatin1(name));
    EXPECT_NE(r, ui::ResponseCode::Completed);
    EXPECT_FALSE(listed);
    // Stops here unless there is exactly one message, because the next line takes the first
    // without asking.
    ASSERT_EQ(messages.messages().size(), 1);
    const QString said = messages.messages().first().text;
    EXPECT_TRUE(said.startsWith(u"Spisak odgajivača nije sastavljen i ne otvara se. Proverite vezu sa bazom i otvorite "
                                u"spisak ponovo.\n#A "_s))
        << said.toStdString();
    // Everything after the first line break: the mark "#A " takes three characters, so a length
    // above four shows that words of the engine follow it.
    EXPECT_GT(said.section(u'\n', 1).size(), 4) << said.toStdString();
}

// Both prints read the same fill, so the query alone makes them differ. LANDRAS is given while the
// table holds every breed, since the argument only reaches the header.
TEST_P(SvinjeBreeders, ThePrintComparedWhole)
{
    ASSERT_TRUE(fillBreedersBreakdown(*session, QString()).result);
    // UKUPNO is 10 for 0001 and 1 for 0002, so the second print keeps 0001 alone, and its count
    // and sums must shrink with it.
    for (const auto &[query, golden] : {std::pair{QString(), "IspisSpiskaOdg.txt"},
                                        {u"SODG:UKUPNO > 1"_s, "IspisSpiskaOdgUpit.txt"}}) {
        SCOPED_TRACE(golden);
        auto print = breedersBreakdownPrint(*session, query, u"LANDRAS"_s);
        // Handed over by pointer, so it has to outlive the run and is read after it.
        report::TextRenderer text;
        print->controller().setFixedOutput(&text);
        // Run with the print's own request, which carries the filter.
        EXPECT_EQ(print->controller().run(print->request()), report::ReportOutcome::Completed);
        // The macro has to expand to a string literal, since it is joined to "/" when the test is
        // compiled.
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(golden));
    }
}
