// The show windows driven as a user would: the order list's numbering button
// and its conditions, the order form's checks, its take-over stored with the
// order in one transaction (a failed one storing neither), the lock and
// "GOTOV" refusals of the forms, the commission record's buttons and the
// number of lines it leaves in the order.

#include "kravetestsupport.h"
#include "krave/frame/tests/kravewindowtest.h"
#include "codelistdriver.h"
#include "progresswindows.h"
#include "windowdriver.h"

#include "common/frame/clientinstaller.h"
#include "krave/shows/showprocedures.h"
#include "krave/shows/kraveshowwindows.h"
#include "krave/shows/kravecommissionlists.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/SMOTRAN.h"
#include "krave_dict/tables/SMOTRAO.h"
#include "krave_dict/tables/SMOTRAS.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/toolbardispatcher.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtTest/QTest>

namespace {

using namespace krave;

// Parameterised fixture run once for each engine. It works with two sessions: rows are stored
// directly through `session`, while `windows` owns the record buffers that the windows read their
// current show, organisation and order from. A typical test fills those buffers, opens a window by
// its registered name with open(), drives it inside the lambda, and afterwards checks the messages
// with texts() and the stored data with rows().
class ShowWindowsTest : public kravetest::WindowTest
{
protected:
    // Lies in the working year 2025 of organisation 1, so the order form's date check accepts the
    // same day when a test types it as 15.05.2025. The tables keep days as numbers, which is why
    // the stored DATUM is compared with this value directly.
    const qint32 visit = core::dayNumber(2025, 5, 15);

    // Lays down the rows every test starts from, and many expected counts rest on them.
    // Organisation 1 covers place P1 with owners 0012 (animals C1 and C2) and 0013 (animal D1);
    // organisation 2 covers P2 with owner 0020. There is one show and one order, and no lines yet.
    // Adding an owner, animal or order here changes results further down, such as the two owners
    // the picker lists.
    void prepare() override
    {
        kravetest::Herd herd(*session);
        herd.office(1, QStringLiteral("ROO Čačak"), [](Sluzbe &s) { s.GODINA = 2025; })
            .office(2, QStringLiteral("ROO Kraljevo"), [](Sluzbe &s) {
                s.GODINA = 2025;
                s.GOTOVO = 1;
            })
            .place(QStringLiteral("P1"), QStringLiteral("Preljina"), [](MESTA &m) { m.SH_SLUZBE = 1; })
            .place(QStringLiteral("P2"), QStringLiteral("Ratina"), [](MESTA &m) { m.SH_SLUZBE = 2; })
            .owner(QStringLiteral("0012"), QStringLiteral("Bora"), QStringLiteral("P1"))
            .owner(QStringLiteral("0013"), QStringLiteral("Dule"), QStringLiteral("P1"))
            .owner(QStringLiteral("0020"), QStringLiteral("Ceca"), QStringLiteral("P2"))
            .animal(QStringLiteral("C1"), QStringLiteral("0012"), [](GRLA &g) { g.RASA = QStringLiteral("HF"); })
            .animal(QStringLiteral("C2"), QStringLiteral("0012"), [](GRLA &g) { g.RASA = QStringLiteral("SIM"); })
            .animal(QStringLiteral("D1"), QStringLiteral("0013"), [](GRLA &g) { g.RASA = QStringLiteral("HF"); });
        // OZNAKA is left at its default, which makes this the show 2025/0 that currentShow()
        // fetches by year and mark.
        datatest::insertRow<SMOTRAO>(*session, [](SMOTRAO &s) {
            s.GODINA = 2025;
            s.OPIS = QStringLiteral("Glavna smotra");
        });
        // The sole order belongs to 0013 and is left unfinished, which is what keeps the numbering
        // button disabled at first. Owner 0012 deliberately has animals but no order, so the
        // insert tests can create one for it.
        datatest::insertRow<SMOTRAN>(*session, [this](SMOTRAN &n) {
            n.GODINA = 2025;
            n.SH_VLASNIKA = QStringLiteral("0013");
            n.DATUM = visit;
        });
        // No line is inserted above, so this is the first use of SMOTRAS in the fixture; later
        // tests write to it and read it with plain SQL. An ASSERT here leaves prepare() alone, so
        // the registration below would then be skipped.
        for (auto *def : {&SMOTRAS::def(), &SMOTRAN::def()})
            ASSERT_TRUE(session->access(*def).open());
        // Makes the show windows callable by name. A test that wants to record a call instead of
        // opening the real window first removes the registered name and then adds its own
        // procedure under it.
        own(&registerShowProcedures);
    }

    // Runs the procedure `name` and hands the opened window, as type W, to `act`; the return value
    // is what the procedure answered once the window had closed. Use it where a window is expected
    // to appear. A refusal that comes before any window has to be tested by calling the registry
    // directly, because here it counts as a failure.
    template<class W>
    ui::ResponseCode open(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act)
    {
        // Without this flag a window that never opened would pass unnoticed, since none of the
        // expectations inside `act` would have run.
        bool acted = false;
        const ui::ResponseCode r = run<W>(name, request, [&](W &w) {
            acted = true;
            act(w);
        });
        EXPECT_TRUE(acted) << name.toStdString();
        return r;
    }

    // The show 2025/0 and, when given, an organisation in the windows' buffers.
    void currentShow(int office = -1)
    {
        // The key fields go in first and the fetch then fills the rest of the buffer from the
        // stored row. A test that changes the show by SQL, for instance its ZAKLJUCANA, has to
        // call this again, otherwise the windows would still see the values fetched earlier.
        SMOTRAO &show = windows->record<SMOTRAO>();
        show.GODINA = 2025;
        show.OZNAKA = 0;
        // A failed ASSERT returns from this helper, not from the test that called it, so the test
        // carries on with a buffer that was not filled.
        ASSERT_TRUE(windows->access<SMOTRAO>().open());
        ASSERT_TRUE(windows->access<SMOTRAO>().fetch(SMOTRAO::Key::PO_OZNACI));
        // The default of -1 leaves the organisation's buffer untouched, for tests in which the
        // window itself must choose one.
        if (office >= 0) {
            windows->record<Sluzbe>().SH_SLUZBE = qint16(office);
            ASSERT_TRUE(windows->access<Sluzbe>().open());
            ASSERT_TRUE(windows->access<Sluzbe>().fetch(Sluzbe::Key::Po_ShSluzbe));
        }
    }
    // The show 2025/0 with organisation 1 and the order of `owner` in the windows' buffers.
    void currentOrder(const QString &owner)
    {
        // Fetches the show and organisation 1 before the order. The order's mark is not set here,
        // so the key takes whatever OZNAKA the buffer holds: 0 in a buffer not used before, which
        // matches the show 2025/0.
        currentShow(1);
        SMOTRAN &order = windows->record<SMOTRAN>();
        order.GODINA = 2025;
        order.SH_VLASNIKA = owner;
        ASSERT_TRUE(windows->access<SMOTRAN>().open());
        ASSERT_TRUE(windows->access<SMOTRAN>().fetch(SMOTRAN::Key::PO_OZNACI));
    }
    // The messages told so far in this test, oldest first. The list grows over several windows, so
    // tests that look at one step remember its size beforehand and examine just what was added.
    QStringList texts() const { return messageTexts(); }
};

TEST_P(ShowWindowsTest, NumberingWaitsForEveryOrderOfTheOrganisation)
{
    // No organisation is put in the buffer, so the list starts without rows and each opening below
    // has to call chooseOffice(1). The three openings change one condition at a time: an
    // unfinished order, then everything finished, then the organisation's year out of step with
    // the show's.
    currentShow();
    open<BrowseSmotreN>(QStringLiteral("BrowseSmotreN"), ui::RequestCode::None, [&](BrowseSmotreN &w) {
        QPushButton *number = w.button(QStringLiteral("number"));
        ASSERT_TRUE(number);
        EXPECT_FALSE(number->isEnabled());   // no organisation chosen: no rows
        EXPECT_FALSE(w.button(QStringLiteral("record"))->isEnabled());
        w.chooseOffice(1);
        EXPECT_EQ(w.list()->totalRows(), 1);
        EXPECT_FALSE(number->isEnabled());   // 0013's order is not finished
        // Ctrl+H on an unfinished order shows the holding fill.
        EXPECT_FALSE(w.button(QStringLiteral("holdings"))->isVisible());
        // Emits the shortcut's signal directly, which runs the connected handler without depending
        // on which widget has the keyboard focus.
        w.window()->findChild<QShortcut *>(QStringLiteral("holdingsKey"))->activated();
        EXPECT_TRUE(w.button(QStringLiteral("holdings"))->isVisible());
    });
    // Done between two openings, so the next window reads the finished order afresh.
    exec(QStringLiteral("UPDATE {SMOTRAN} SET ZAVRSEN = 1"));
    open<BrowseSmotreN>(QStringLiteral("BrowseSmotreN"), ui::RequestCode::None, [&](BrowseSmotreN &w) {
        w.chooseOffice(1);
        EXPECT_TRUE(w.button(QStringLiteral("number"))->isEnabled());
        w.window()->findChild<QShortcut *>(QStringLiteral("holdingsKey"))->activated();
        EXPECT_FALSE(w.button(QStringLiteral("holdings"))->isVisible());   // a finished order
    });
    // The orders stay finished, so the organisation's year alone, 2024 against the show's 2025,
    // must be what disables the button this time.
    exec(QStringLiteral("UPDATE {SLUZBE} SET GODINA = 2024 WHERE SH_SLUZBE = 1"));
    open<BrowseSmotreN>(QStringLiteral("BrowseSmotreN"), ui::RequestCode::None, [&](BrowseSmotreN &w) {
        w.chooseOffice(1);
        EXPECT_FALSE(w.button(QStringLiteral("number"))->isEnabled());
    });
}

// A holding fill that fails is told in Serbian, nothing written, then the
// engine's words (it was a bare "code#text").
TEST_P(ShowWindowsTest, AFailedHoldingFillIsToldAndWritesNothing)
{
    // The line has no HID, which puts it among the animals the answer given below asks to fill.
    // Without such a line there would be nothing to update and the refused statement would not be
    // reached.
    datatest::insertRow<SMOTRAS>(*session, [](SMOTRAS &s) {
        s.GODINA = 2025;
        s.SH_VLASNIKA = QStringLiteral("0013");
        s.IDG = QStringLiteral("D1");
    });
    // The animal's HID and the holding's row must name the same RS0013 for owner 0013, so that the
    // fill finds a holding to write for D1.
    exec(QStringLiteral("UPDATE {GRLA} SET HID = 'RS0013'"));
    datatest::insertRow<HIDOVI>(*session, [](HIDOVI &h) {
        h.SH_VLASNIKA = QStringLiteral("0013");
        h.HID = QStringLiteral("RS0013");
        h.HIDMESTO = QStringLiteral("Preljina");
    });
    // Makes the engine refuse an UPDATE of SMOTRAS with a text that can be recognised later in the
    // message. The line itself is already stored, as an insert is a different statement.
    refuseStatements(QStringLiteral("SMOTRAS"), QStringLiteral("UPDATE"), QString(), QStringLiteral("hid refused"));
    currentShow();
    open<BrowseSmotreN>(QStringLiteral("BrowseSmotreN"), ui::RequestCode::None, [&](BrowseSmotreN &w) {
        w.chooseOffice(1);
        w.window()->findChild<QShortcut *>(QStringLiteral("holdingsKey"))->activated();
        // Set before the click, because the question is put while the click is still being
        // handled.
        messages->setAnswer(1);   // "ZA GRLA KOJA NEMAJU HID"
        uitest::click(w, QStringLiteral("holdings"));
    });
    ASSERT_FALSE(texts().isEmpty());
    const QString told = texts().last();
    EXPECT_TRUE(told.startsWith(QStringLiteral("Hid brojevi nisu dopisani: grla smotre su ostala kakva su bila.\nPokušajte "
                                               "ponovo")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("hid refused"))) << told.toStdString();   // the engine's words last
    // A message that began with the engine's code would start with a digit; the clerk's sentence
    // has to come first.
    EXPECT_FALSE(told.startsWith(QStringLiteral("1")));
    // One row with an empty HID: the line is still there and nothing of the holding reached it.
    EXPECT_EQ(rows(QStringLiteral("SELECT HID FROM {SMOTRAS}")), QStringList{QString()});
}

// Walks the insert form through a refused and then an accepted value for both the date and the
// owner, and saves with the take-over ticked. The order and its lines are checked in the tables
// afterwards, the refusals by their messages.
TEST_P(ShowWindowsTest, NewOrderTakesTheOwnersAnimalsWithItself)
{
    // Has to exist before the form is opened, since it records the small windows as they appear.
    uitest::ProgressWindows progress;
    currentShow(1);
    // Clears what an earlier fetch may have left in the order's buffer, so the form starts from an
    // empty order instead of a copy.
    windows->record<SMOTRAN>() = SMOTRAN();
    open<ui::FormWindow>(QStringLiteral("UpdateSMOTRAN"), ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        form.field(SMOTRAN::Field::GODINA)->typeText(QStringLiteral("2025"));
        form.field(SMOTRAN::Field::GODINA)->accept();
        // The same day a year early: 2024 is not the working year 2025, so leaving the field is
        // refused. The correct date is typed over it next.
        form.field(SMOTRAN::Field::DATUM)->typeText(QStringLiteral("15.05.2024"));
        EXPECT_FALSE(form.field(SMOTRAN::Field::DATUM)->accept());
        form.field(SMOTRAN::Field::DATUM)->typeText(QStringLiteral("15.05.2025"));
        EXPECT_TRUE(form.field(SMOTRAN::Field::DATUM)->accept());
        // Owner 0020 lives in P2, which belongs to organisation 2, while the buffers hold
        // organisation 1. Owner 0012 of P1 passes the same check.
        form.field(SMOTRAN::Field::SH_VLASNIKA)->typeText(QStringLiteral("0020"));
        EXPECT_FALSE(form.field(SMOTRAN::Field::SH_VLASNIKA)->accept());
        form.field(SMOTRAN::Field::SH_VLASNIKA)->typeText(QStringLiteral("0012"));
        EXPECT_TRUE(form.field(SMOTRAN::Field::SH_VLASNIKA)->accept());
        form.window()->findChild<QCheckBox *>(QStringLiteral("PREUZMIGRLA"))->setChecked(true);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_TRUE(texts().contains(QStringLiteral("Datum smotre nije u postavljenoj radnoj godini!")));
    EXPECT_TRUE(texts().contains(QStringLiteral("Vlasnik nije iz selektovane ROO!")));
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA, DATUM FROM {SMOTRAN} WHERE SH_VLASNIKA = '0012'")),
              QStringList{QStringLiteral("0012|%1").arg(visit)});
    // Both animals of 0012 came over and D1 of owner 0013 did not. REDBR is 0 because the
    // take-over gives no numbers; those come from the numbering in the order list.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, REDBR FROM {SMOTRAS} ORDER BY IDG")), (QStringList{"C1|0", "C2|0"}));
    // The take-over says what it is doing while it runs.
    const QStringList shown = uitest::ProgressWindows::lines(progress.shown);
    EXPECT_TRUE(shown.contains(QStringLiteral("PREUZIMANJE GRLA|PREUZIMANJE U TOKU..."))) << shown.join(u';').toStdString();
}

// A breed no commission record is kept for opens no list: the dialog says why
// and stays open.
TEST_P(ShowWindowsTest, SelectionOfABreedWithoutARecordSaysSo)
{
    // The kept selection is copied, changed in one member and set back, so its other members stay
    // as they were. Code 5 is a single digit on purpose, to show that the dialog pads it to 05.
    currentShow(1);
    CommissionSelection kept = commissionSelection();
    kept.office = 5;
    setCommissionSelection(kept);
    open<ui::WindowController>(QStringLiteral("SetKomisijskiZapisnikROO"), ui::RequestCode::None,
                               [&](ui::WindowController &w) {
                                   // The organisation's code in its two digits.
                                   EXPECT_EQ(w.window()->findChild<QLineEdit *>(QStringLiteral("office"))->text(),
                                             QStringLiteral("05"));
                                   auto *breed = w.window()->findChild<QLineEdit *>(QStringLiteral("breed"));
                                   ASSERT_TRUE(breed);
                                   breed->setText(QStringLiteral("XY"));
                                   // OK and Cancel carry their icons; Enter moves on without them.
                                   for (const char *name : {"ok", "cancel"}) {
                                       auto *b = w.window()->findChild<QPushButton *>(QString::fromLatin1(name));
                                       EXPECT_FALSE(b->icon().isNull()) << name;
                                       ASSERT_TRUE(w.navigator());
                                       // Being excluded concerns the Enter key's path alone; the
                                       // button can still be clicked, as the next steps do.
                                       EXPECT_TRUE(w.navigator()->isExcluded(b)) << name;
                                   }
                                   // XY is refused, so the window must survive this click. The
                                   // Cancel that follows is what ends the run.
                                   w.window()->findChild<QPushButton *>(QStringLiteral("ok"))->click();
                                   EXPECT_TRUE(w.window()->isVisible());
                                   w.window()->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
                               });
    EXPECT_TRUE(texts().contains(QStringLiteral("Za rasu „XY“ se ne vodi komisijski zapisnik: upišite drugu rasu.")))
        << texts().join(u';').toStdString();
}

// An organisation's code that does not read is refused at OK naming the field:
// the text stays as typed, no list opens (a breed without a record would be
// told), typing it opens no picker, and Cancel then keeps the organisation
// chosen before.
TEST_P(ShowWindowsTest, SelectionRefusesAnOrganisationsCodeThatDoesNotRead)
{
    currentShow(1);
    CommissionSelection kept = commissionSelection();
    kept.office = 5;
    setCommissionSelection(kept);
    // Each case pairs the typed text with the whole message expected. The message names the first
    // character the field does not take: "1x" gets past the digit and stops at "x", while "-5"
    // already stops at the sign.
    const struct Case {
        const char *typed, *told;
    } cases[] = {
        {"1x", "ŠIFRA ROO: „1x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"x", "ŠIFRA ROO: „x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"-5", "ŠIFRA ROO: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Remembered for each case, so that the comparison below sees just this case's messages.
        // As it compares the whole list, a second message, such as the one about the breed, would
        // fail it too.
        const qsizetype before = texts().size();
        QString shown;
        // This local hides the fixture's open(), which is why the call below is written with
        // `this->`.
        bool open = false;
        this->open<ui::WindowController>(QStringLiteral("SetKomisijskiZapisnikROO"), ui::RequestCode::None,
                                         [&](ui::WindowController &w) {
                                             // A breed without a record is put in on purpose: if
                                             // OK went past the bad code, the message about the
                                             // breed would turn up and give it away.
                                             w.window()->findChild<QLineEdit *>(QStringLiteral("breed"))->setText(QStringLiteral("XY"));
                                             auto *office = w.window()->findChild<QLineEdit *>(QStringLiteral("office"));
                                             ASSERT_TRUE(office);
                                             office->setText(QString::fromUtf8(c.typed));
                                             // setText() does not emit editingFinished, so it is
                                             // emitted by hand to imitate the clerk leaving the
                                             // field. This is the moment at which a picker could
                                             // open.
                                             Q_EMIT office->editingFinished();
                                             w.window()->findChild<QPushButton *>(QStringLiteral("ok"))->click();
                                             open = w.window()->isVisible();
                                             // Read before Cancel, while the dialog and its field
                                             // still exist.
                                             shown = office->text();
                                             w.window()->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
                                         });
        EXPECT_TRUE(open);
        EXPECT_EQ(shown, QString::fromUtf8(c.typed));
        EXPECT_EQ(texts().mid(before), QStringList{QString::fromUtf8(c.told)});
        // The 5 set before the dialog, not the 1 or the 5 that could be read out of "1x" or "-5"
        // by a lenient conversion; for "x" it likewise shows that no 0 was stored.
        EXPECT_EQ(commissionSelection().office, 5);
    }
}

// The evaluator's dialog: the place (its "..." is the mouse's), the evaluator,
// the two days, then OK and Cancel, which Enter does not step onto, and last
// the box that overwrites.
TEST_P(ShowWindowsTest, EvaluatorDialogStepsOverItsButtons)
{
    // Checks two different paths through the dialog: the navigator's, which leaves OK and Cancel
    // out for Enter, and the Tab order, in which both buttons still have their place before the
    // last box.
    open<ui::WindowController>(QStringLiteral("DopisiOcenjvacaSet"), ui::RequestCode::None, [&](ui::WindowController &w) {
        EXPECT_EQ(w.window()->windowTitle(), QStringLiteral("Dopiši ocenjivača"));
        auto *ok = w.window()->findChild<QPushButton *>(QStringLiteral("ok"));
        auto *cancel = w.window()->findChild<QPushButton *>(QStringLiteral("cancel"));
        ASSERT_TRUE(ok && cancel && w.navigator());
        EXPECT_EQ(ok->toolTip(), QStringLiteral("Accept operation"));
        EXPECT_EQ(cancel->toolTip(), QStringLiteral("Cancel Operation"));
        EXPECT_TRUE(w.navigator()->isExcluded(ok));
        EXPECT_TRUE(w.navigator()->isExcluded(cancel));
        QStringList order;
        // Follows Qt's focus chain from the place onwards. The chain is a ring, so the walk ends
        // when it meets a name already listed, with twelve steps as a further limit. Widgets
        // without a name or without Tab focus are passed over but still use up a step.
        QWidget *at = w.window()->findChild<QLineEdit *>(QStringLiteral("place"));
        for (int i = 0; at && i < 12 && !order.contains(at->objectName()); ++i, at = at->nextInFocusChain())
            if (at->focusPolicy() & Qt::TabFocus && !at->objectName().isEmpty())
                order << at->objectName();
        // Seven names are compared; whatever follows them in the chain does not matter here. A new
        // named field placed between these would have to be added to the list.
        EXPECT_EQ(order.mid(0, 7), (QStringList{"place", "evaluator", "from", "to", "ok", "cancel", "all"}))
            << order.join(u',').toStdString();
        cancel->click();
    });
}

// With no working year in the settings (none, or mistyped) the selection's
// year is blank, and OK opens no list of the year 0: it tells what to type
// where, and the dialog stays open on the year.
TEST_P(ShowWindowsTest, SelectionWithoutAWorkingYearWaitsForAYearTyped)
{
    // The second setting has the letter O in place of the zero, so it looks like a year but is not
    // a number. Both must lead to the same behaviour as having no setting.
    for (const char *setting : {"", "2O25"}) {
        ui::AppState::instance().setSetting(QStringLiteral("Godina"), QString::fromLatin1(setting));
        const int before = int(texts().size());
        open<ui::WindowController>(QStringLiteral("SetKomisijskiZapisnikROO"), ui::RequestCode::None,
                                   [&](ui::WindowController &w) {
                                       auto *year = w.window()->findChild<QSpinBox *>(QStringLiteral("year"));
                                       ASSERT_TRUE(year);
                                       // Puts the spin box on 0 and then expects an empty text, so
                                       // the box displays its zero as blank and not as a year "0".
                                       year->setValue(0);
                                       EXPECT_EQ(year->text().trimmed(), QString());
                                       w.window()->findChild<QPushButton *>(QStringLiteral("ok"))->click();
                                       EXPECT_TRUE(w.window()->isVisible());
                                       w.window()->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
                                   });
        // Exactly one message for one press of OK: the year is complained about and nothing else
        // is.
        ASSERT_EQ(texts().size(), before + 1) << setting;
        // Just the beginning is compared. The sentence that starts with "Radna godina" is left
        // open, as it may differ between a missing and a mistyped setting.
        EXPECT_TRUE(texts().last().startsWith(QStringLiteral(
            "Godina smotre nije upisana. Upišite godinu sa četiri cifre u „GODINA SMOTRE:“.\nRadna godina ")))
            << texts().last().toStdString();
    }
}

// The order list opens on no organisation: a new order waits for one chosen
// (an organisation an earlier window left in the buffer does not count), as
// it would be listed nowhere in the window.
TEST_P(ShowWindowsTest, ANewOrderWaitsForAnOrganisationChosen)
{
    // Organisation 1 is put in the buffer deliberately. The window below never has chooseOffice()
    // called on it, so an insert that went through would have taken the organisation from the
    // leftover buffer.
    currentShow(1);
    open<BrowseSmotreN>(QStringLiteral("BrowseSmotreN"), ui::RequestCode::None, [&](BrowseSmotreN &w) {
        const int before = int(texts().size());
        EXPECT_EQ(w.callUpdate(ui::RequestCode::Insert), ui::ResponseCode::Cancelled);
        ASSERT_EQ(texts().size(), before + 1);
        EXPECT_EQ(texts().last(), QStringLiteral("ROO nije odabrana, pa nalog nije dodat. Odaberite ROO u prozoru "
                                                 "„OBRADA SMOTRE“, pa dodajte nalog za vlasnika iz nje."));
    });
    // The one order is the one that prepare() stored for 0013.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {SMOTRAN}")), QStringList{QStringLiteral("1")});
}

// A supplement's take-over asks which animals to take over the small window
// that says the animals are being taken, and takes them as answered.
TEST_P(ShowWindowsTest, SupplementAsksUnderTheTakeOverWindow)
{
    // Like the take-over for a main show, but for the supplement 2025/1, where a question is put
    // in the middle of the work. What counts is the moment of the question, so the state of the
    // small windows is captured inside the responder.
    uitest::ProgressWindows progress;
    datatest::insertRow<SMOTRAO>(*session, [](SMOTRAO &s) {
        s.GODINA = 2025;
        s.OZNAKA = 1;
        s.OPIS = QStringLiteral("Dopuna");
    });
    currentShow(1);
    windows->record<SMOTRAN>() = SMOTRAN();
    bool asked = false, underWindow = false;
    // Answers by caption: any other message gets 1, the supplement's question gets 2, which takes
    // every animal. A fixed answer could not tell the two apart.
    ui::MessageBox::setResponder([&](const ui::MessageRequest &m) {
        if (m.caption != QStringLiteral("DOPUNA SMOTRE"))
            return 1;
        asked = true;
        const QStringList open = uitest::ProgressWindows::lines(progress.shown);
        // Shown and nothing closed yet means that the take-over window is still up while the
        // question is being asked.
        underWindow = open.contains(QStringLiteral("PREUZIMANJE GRLA|PREUZIMANJE U TOKU...")) && progress.closed.isEmpty();
        return 2;   // "Ne (preuzmi sva grla)"
    });
    open<ui::FormWindow>(QStringLiteral("UpdateSMOTRAN"), ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        form.field(SMOTRAN::Field::GODINA)->typeText(QStringLiteral("2025"));
        // The buffers hold the show 2025/0, and the mark typed here is what turns the order into
        // one of the supplement. The entries are typed without accept(), so pressOk() has to take
        // them over itself.
        form.field(SMOTRAN::Field::OZNAKA)->typeText(QStringLiteral("1"));
        form.field(SMOTRAN::Field::DATUM)->typeText(QStringLiteral("15.05.2025"));
        form.field(SMOTRAN::Field::SH_VLASNIKA)->typeText(QStringLiteral("0012"));
        form.window()->findChild<QCheckBox *>(QStringLiteral("PREUZMIGRLA"))->setChecked(true);
        EXPECT_TRUE(form.pressOk());
    });
    // The responder refers to local variables of this test by reference, so it must be taken away
    // before they go out of scope.
    ui::MessageBox::setResponder({});
    EXPECT_TRUE(asked);
    EXPECT_TRUE(underWindow) << uitest::ProgressWindows::lines(progress.shown).join(u';').toStdString();
    // Both animals of 0012, as the answer 2 asked for, and both under mark 1.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG FROM {SMOTRAS} WHERE OZNAKA = 1 ORDER BY IDG")), (QStringList{"C1", "C2"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA FROM {SMOTRAN} WHERE OZNAKA = 1")), QStringList{QStringLiteral("0012")});
}

// The order form's owner picker: the chosen organisation's owners, and the
// highlighted one's form to look at.
TEST_P(ShowWindowsTest, OwnerPickerListsTheOrganisationsOwnersAndViewsOne)
{
    currentShow(1);
    QString viewed;
    ui::RequestCode asked = ui::RequestCode::None;
    // Registers a recorder in place of the owner's form. It notes which owner was in the session's
    // buffer and with which request the picker called it, and answers as if the form had been
    // completed.
    ui::ProcedureRegistry::program().add(QStringLiteral("UpdateVLASNICI"), ui::ProcedureKind::Form,
                                         ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &call) {
                                             viewed = call.session->record<VLASNICI>().SH_VLASNIKA.trimmed();
                                             asked = call.request;
                                             return ui::ResponseCode::Completed;
                                         });
    QStringList buttons;
    int owners = -1;
    open<ui::ListWindow>(QStringLiteral("IzborVlasnikaROO"), ui::RequestCode::Select, [&](ui::ListWindow &w) {
        // Everything needed is copied out while the window is alive; the expectations follow once
        // it has closed.
        owners = w.list()->rowCount();
        for (const QPushButton *b : w.window()->findChildren<QPushButton *>())
            if (b->isVisibleTo(w.window()))
                buttons << b->text();
        // Sorting and going to the first row fixes which owner is highlighted, so the View button
        // must hand over 0012.
        w.list()->setOrder(1);
        w.list()->first();
        w.button(QStringLiteral("view"))->click();
    });
    // The recorder writes to locals of this test by reference, so it must not stay registered
    // after the test.
    ui::ProcedureRegistry::program().remove(QStringLiteral("UpdateVLASNICI"));
    // 0012 and 0013 of place P1. Owner 0020 belongs to organisation 2 and must not be listed.
    EXPECT_EQ(owners, 2);
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Select"), QStringLiteral("&View"), QStringLiteral("&Close"),
                                    QStringLiteral("&Help")}));
    EXPECT_EQ(viewed, QStringLiteral("0012"));
    EXPECT_EQ(asked, ui::RequestCode::View);
}

// Provokes a failure in the middle of the save and checks that the order and the lines are undone
// together. It depends on the take-over running in the same transaction as the order's insert.
TEST_P(ShowWindowsTest, FailedTakeOverStoresNeitherOrderNorLines)
{
    currentShow(1);
    // Owner 0012 already has a line for C2 in the show 2025/0. The take-over wants to insert C1
    // and C2, so the second one collides with this row.
    datatest::insertRow<SMOTRAS>(*session, [](SMOTRAS &s) {
        s.GODINA = 2025;
        s.SH_VLASNIKA = QStringLiteral("0012");
        s.IDG = QStringLiteral("C2");
    });
    windows->record<SMOTRAN>() = SMOTRAN();
    open<ui::FormWindow>(QStringLiteral("UpdateSMOTRAN"), ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        form.field(SMOTRAN::Field::GODINA)->typeText(QStringLiteral("2025"));
        form.field(SMOTRAN::Field::DATUM)->typeText(QStringLiteral("15.05.2025"));
        form.field(SMOTRAN::Field::SH_VLASNIKA)->typeText(QStringLiteral("0012"));
        form.window()->findChild<QCheckBox *>(QStringLiteral("PREUZMIGRLA"))->setChecked(true);
        EXPECT_FALSE(form.pressOk());
    });
    ASSERT_FALSE(texts().isEmpty());
    EXPECT_TRUE(texts().last().contains(QStringLiteral("#A "))) << texts().last().toStdString();
    EXPECT_TRUE(rows(QStringLiteral("SELECT SH_VLASNIKA FROM {SMOTRAN} WHERE SH_VLASNIKA = '0012'")).isEmpty());
    // The line stored beforehand is all that remains. A C1 here would mean that a part of the
    // take-over had been kept.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG FROM {SMOTRAS}")), QStringList{QStringLiteral("C2")});
}

// Goes through three refusals in a row: a new order in a locked show, a change of a line in a
// locked show, and a new line under a finished order. The messages are checked by position, so a
// further message in between would shift them.
TEST_P(ShowWindowsTest, LockedShowAndFinishedOrderRefuseChanges)
{
    // Has to come before currentShow(), whose fetch brings the lock into the buffer that the forms
    // look at.
    exec(QStringLiteral("UPDATE {SMOTRAO} SET ZAKLJUCANA = 1"));
    currentShow(1);
    windows->record<SMOTRAN>() = SMOTRAN();
    windows->record<SMOTRAN>().GODINA = 2025;
    // The registry is called directly because no window comes up. The caller carries the windows'
    // session, and with it the buffers filled above.
    ui::ProcedureCall caller;
    caller.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(QStringLiteral("UpdateSMOTRAN"), ui::RequestCode::Insert, caller, nullptr),
              ui::ResponseCode::Cancelled);
    EXPECT_EQ(texts().value(0), QStringLiteral("Smotra je zakljucena!"));
    EXPECT_EQ(ui::ProcedureRegistry::program().call(QStringLiteral("UpdateZapisnik"), ui::RequestCode::Change, caller, nullptr),
              ui::ResponseCode::Cancelled);
    EXPECT_EQ(texts().value(1), QStringLiteral("Smotra je zakljucana, zabranjena je izmena podataka!"));
    exec(QStringLiteral("UPDATE {SMOTRAO} SET ZAKLJUCANA = 0"));
    currentShow(1);
    // Set in the buffer and not stored, so the refusal below comes from the current order in the
    // session. The show was unlocked and fetched again just before, which leaves the finished
    // order as the sole reason, although the text speaks of the show.
    windows->record<SMOTRAN>().ZAVRSEN = 1;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(QStringLiteral("UpdateZapisnik"), ui::RequestCode::Insert, caller, nullptr),
              ui::ResponseCode::Cancelled);
    EXPECT_EQ(texts().value(2), QStringLiteral("Smotra je zakljucana, zabranjena je izmena podataka!"));
    // Three calls, three messages: each refusal speaks once.
    EXPECT_EQ(texts().size(), 3);
}

// An order is deleted after the confirmation only while it holds no lines: its
// lines keep it, and the order stays as it was.
TEST_P(ShowWindowsTest, AnOrderIsDeletedOnlyWithoutLines)
{
    // Used to count the order's rows: one while it is kept, none after it has been deleted.
    const QString order = QStringLiteral("SELECT SH_VLASNIKA FROM {SMOTRAN} WHERE SH_VLASNIKA = '0013'");
    exec(QStringLiteral("INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, IDG, JUNICA, RASA) VALUES "
                        "(2025, 0, '0013', 'D1', 0, 'HF')"));
    // The order of the cases matters. The first one must leave the order in place, since the
    // second then deletes the same order after its line has been removed. An empty `before` means
    // that no statement is run first.
    const struct
    {
        const char *what;
        const char *before;
        bool kept;
    } cases[] = {{"with a line", "", true}, {"without lines", "DELETE FROM {SMOTRAS}", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.before)
            exec(QString::fromLatin1(c.before));
        // Fetched anew for each case, so that the form gets the stored order and not what the
        // previous attempt left in the buffer.
        currentOrder(QStringLiteral("0013"));
        const qsizetype told = texts().size();
        ui::ProcedureCall caller;
        caller.session = windows;
        const ui::ResponseCode r =
            ui::ProcedureRegistry::program().call(QStringLiteral("UpdateSMOTRAN"), ui::RequestCode::Delete, caller, nullptr);
        EXPECT_EQ(r, c.kept ? ui::ResponseCode::Cancelled : ui::ResponseCode::Completed);
        EXPECT_EQ(rows(order).size(), c.kept ? 1 : 0) << texts().join(u'/').toStdString();
        // The confirmation is asked first; the lines' refusal follows it.
        EXPECT_EQ(texts().size() - told, c.kept ? 2 : 1);
        EXPECT_EQ(texts().last().contains(QStringLiteral("SMOTRAS")), c.kept);
    }
}

// Checks the totals inside the window and the count written to the order's UKGRLA, then opens the
// record again under a locked show, where the buttons that change lines must stay hidden.
TEST_P(ShowWindowsTest, CommissionRecordLeavesItsLineCountInTheOrder)
{
    // Two lines, one with JUNICA 0 and one with 1, so the total of 2 and the heifer count of 1
    // cannot be confused.
    exec(QStringLiteral("INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, IDG, JUNICA, RASA) VALUES "
                        "(2025, 0, '0013', 'D1', 0, 'HF'), (2025, 0, '0013', 'D2', 1, 'HF')"));
    currentOrder(QStringLiteral("0013"));
    open<ObradaZapisnika>(QStringLiteral("ObradaZapisnika"), ui::RequestCode::None, [&](ObradaZapisnika &w) {
        EXPECT_EQ(w.list()->total(QStringLiteral("UKUPNO")).toLongLong(), 2);
        EXPECT_EQ(w.list()->total(QStringLiteral("UKJUNICA")).toLongLong(), 1);
        EXPECT_TRUE(w.button(QStringLiteral("classes"))->isVisible());
        EXPECT_FALSE(w.button(QStringLiteral("deleteAll"))->isVisible());
        // The button that deletes the lines is hidden until its key is used. Under the locked show
        // further down, the same key must leave it hidden.
        w.window()->findChild<QShortcut *>(QStringLiteral("deleteAllKey"))->activated();
        EXPECT_TRUE(w.button(QStringLiteral("deleteAll"))->isVisible());
    });
    // Read after the window has closed. Nothing in this test writes UKGRLA itself, so the 2 comes
    // from the commission record's window.
    EXPECT_EQ(rows(QStringLiteral("SELECT UKGRLA FROM {SMOTRAN} WHERE SH_VLASNIKA = '0013'")), QStringList{QStringLiteral("2")});
    exec(QStringLiteral("UPDATE {SMOTRAO} SET ZAKLJUCANA = 1"));
    // Fetches the show with its new lock. The order of 0013 stays current in its own buffer from
    // before.
    currentShow(1);
    open<ObradaZapisnika>(QStringLiteral("ObradaZapisnika"), ui::RequestCode::None, [&](ObradaZapisnika &w) {
        EXPECT_FALSE(w.button(QStringLiteral("classes"))->isVisible());
        EXPECT_FALSE(w.button(QStringLiteral("scores"))->isVisible());
        w.window()->findChild<QShortcut *>(QStringLiteral("deleteAllKey"))->activated();
        EXPECT_FALSE(w.button(QStringLiteral("deleteAll"))->isVisible());
    });
}

// "&UPIT" narrows the commission record and its counts (the order keeps the
// count of all its lines), and the orders and their totals; the numbering
// still waits for the orders of the organisation the query hides.
TEST_P(ShowWindowsTest, QueriesNarrowTheListsAndHideNoOrderFromTheNumbering)
{
    exec(QStringLiteral("INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, IDG, JUNICA, RASA) VALUES "
                        "(2025, 0, '0013', 'D1', 0, 'HF'), (2025, 0, '0013', 'D2', 1, 'HF')"));
    // A second, unfinished order for the same organisation. It is the one the query will hide
    // while the numbering still has to take it into account.
    datatest::insertRow<SMOTRAN>(*session, [this](SMOTRAN &n) {
        n.GODINA = 2025;
        n.SH_VLASNIKA = QStringLiteral("0012");
        n.DATUM = visit;
    });
    currentOrder(QStringLiteral("0013"));
    open<ObradaZapisnika>(QStringLiteral("ObradaZapisnika"), ui::RequestCode::None, [&](ObradaZapisnika &w) {
        ASSERT_TRUE(w.button(QStringLiteral("query")));
        // With this condition D2 alone is left, a heifer, so the total falls to 1 and the count of
        // cows to 0.
        ASSERT_TRUE(w.setQuery(QStringLiteral("SS:JUNICA = 1")));
        EXPECT_EQ(w.list()->totalRows(), 1);
        EXPECT_EQ(w.list()->total(QStringLiteral("UKUPNO")).toLongLong(), 1);
        EXPECT_EQ(w.list()->total(QStringLiteral("UKKRAVA")).toLongLong(), 0);
    });
    // Still 2 although the window closed with a single line in view, so the stored count does not
    // follow the query.
    EXPECT_EQ(rows(QStringLiteral("SELECT UKGRLA FROM {SMOTRAN} WHERE SH_VLASNIKA = '0013'")), QStringList{QStringLiteral("2")});

    // Finishes 0013's order alone. Without a query the button is therefore disabled by 0012's
    // order.
    exec(QStringLiteral("UPDATE {SMOTRAN} SET ZAVRSEN = 1 WHERE SH_VLASNIKA = '0013'"));
    open<BrowseSmotreN>(QStringLiteral("BrowseSmotreN"), ui::RequestCode::None, [&](BrowseSmotreN &w) {
        w.chooseOffice(1);
        EXPECT_EQ(w.list()->totalRows(), 2);
        EXPECT_FALSE(w.button(QStringLiteral("number"))->isEnabled());
        ASSERT_TRUE(w.button(QStringLiteral("query")));
        ASSERT_TRUE(w.setQuery(QStringLiteral("SN:SH_VLASNIKA = '0013'")));
        EXPECT_EQ(w.list()->totalRows(), 1);
        const qsizetype before = texts().size();
        // click() does nothing on a disabled button, so the message that follows also shows that
        // the query has enabled it. The state of the button follows the rows in view, and the
        // press itself checks the organisation's orders again, which is where 0012's order stops
        // it.
        w.button(QStringLiteral("number"))->click();
        EXPECT_EQ(texts().mid(before),
                  QStringList{QStringLiteral("Redni brojevi nisu kreirani: 1 nalog(a) ove ROO, koje upit ne prikazuje, "
                                             "još nije gotovo. Obrišite upit i završite sve naloge, pa pokušajte ponovo.")});
    });
}

// Shows that the entries on offer depend on the breed and on whether the animal is a heifer, and
// that they follow a change of JUNICA while the form is open.
TEST_P(ShowWindowsTest, LineFormOffersTheScoresOfTheBreed)
{
    exec(QStringLiteral("INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, IDG, JUNICA, RASA) VALUES "
                        "(2025, 0, '0013', 'D1', 1, 'HF')"));
    currentShow(1);
    SMOTRAS &line = windows->record<SMOTRAS>();
    // The line is found by year, owner and animal. Its mark is not set, so it is that of a fresh
    // buffer, 0, as in the row inserted above.
    line.GODINA = 2025;
    line.SH_VLASNIKA = QStringLiteral("0013");
    line.IDG = QStringLiteral("D1");
    ASSERT_TRUE(windows->access<SMOTRAS>().open());
    ASSERT_TRUE(windows->access<SMOTRAS>().fetch(SMOTRAS::Key::PO_VLASNIKU));
    open<ui::FormWindow>(QStringLiteral("UpdateZapisnik"), ui::RequestCode::Change, [&](ui::FormWindow &form) {
        EXPECT_FALSE(form.field(SMOTRAS::Field::FORMA)->isVisible());
        EXPECT_FALSE(form.field(SMOTRAS::Field::MUSKULOZ)->isVisible());
        EXPECT_FALSE(form.field(SMOTRAS::Field::VIME)->isVisible());   // a heifer
        EXPECT_TRUE(form.field(SMOTRAS::Field::OKVIR)->isVisible());
        // The first score of a Holstein is its "TG", on the prompt the clerk reads.
        QStringList prompts;
        // A prompt is tied to its entry by the label's buddy, so the label is found through
        // OKVIR's widget and not by its text or position.
        for (QLabel *label : form.widget()->findChildren<QLabel *>())
            if (label->buddy() == form.field(SMOTRAS::Field::OKVIR)->widget())
                prompts << label->text();
        EXPECT_EQ(prompts, QStringList{QStringLiteral("TG")});
        // Turning the heifer into a cow brings the VIME entry up as soon as the field is left; no
        // save is needed.
        form.field(SMOTRAS::Field::JUNICA)->typeText(QStringLiteral("0"));
        form.field(SMOTRAS::Field::JUNICA)->accept();
        EXPECT_TRUE(form.field(SMOTRAS::Field::VIME)->isVisible());
    });
}

// The class is one of its five values; the small button beside it empties it,
// and a line scored for good can no more have its class emptied than changed.
TEST_P(ShowWindowsTest, LineFormEmptiesTheClassWithItsButton)
{
    exec(QStringLiteral("INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, IDG, JUNICA, RASA, KLASA, OCENJENO) VALUES "
                        "(2025, 0, '0013', 'D1', 0, 'HF', 'II', 0)"));
    // The tests that save a line through this form add the breed HF to Rase first. Those that just
    // look at the form do without it.
    exec(QStringLiteral("INSERT INTO {Rase} (RASA, IDRASE) VALUES ('HF', 1)"));
    currentShow(1);
    SMOTRAS &line = windows->record<SMOTRAS>();
    line.GODINA = 2025;
    line.SH_VLASNIKA = QStringLiteral("0013");
    line.IDG = QStringLiteral("D1");
    ASSERT_TRUE(windows->access<SMOTRAS>().open());
    ASSERT_TRUE(windows->access<SMOTRAS>().fetch(SMOTRAS::Key::PO_VLASNIKU));
    open<ui::FormWindow>(QStringLiteral("UpdateZapisnik"), ui::RequestCode::Change, [&](ui::FormWindow &form) {
        ui::FormField *klasa = form.field(SMOTRAS::Field::KLASA);
        ASSERT_TRUE(klasa);
        EXPECT_EQ(klasa->displayText(), QStringLiteral("II"));
        QStringList offered;
        // The class is a group of buttons inside the field's widget, so their captions, in order,
        // are the values on offer.
        for (QAbstractButton *b : klasa->widget()->findChildren<QAbstractButton *>())
            offered << b->text();
        EXPECT_EQ(offered, (QStringList{"E", "I", "IA", "II", "III"}));
        auto *clear = form.window()->findChild<QToolButton *>(QStringLiteral("clearClass"));
        ASSERT_TRUE(clear);
        EXPECT_TRUE(clear->isEnabled());
        // The class has to be emptied before OCENJENO is set. Once the line counts as scored, the
        // button is disabled and the same click would do nothing.
        clear->click();
        EXPECT_EQ(klasa->displayText(), QString());
        form.field(SMOTRAS::Field::OCENJENO)->typeText(QStringLiteral("1"));
        form.field(SMOTRAS::Field::OCENJENO)->accept();
        EXPECT_FALSE(clear->isEnabled());
        EXPECT_TRUE(form.pressOk()) << texts().join(u';').toStdString();
    });
    // COALESCE makes a null class and an empty one read alike, since engines may store an emptied
    // text either way. The expected "|1" is an empty class and the scored mark.
    EXPECT_EQ(rows(QStringLiteral("SELECT COALESCE(KLASA, ''), OCENJENO FROM {SMOTRAS} WHERE IDG = 'D1'")),
              QStringList{QStringLiteral("|1")});
}

// A new line takes the animal over when its identifier is left; OK on an
// identifier typed and never left saves the line as typed.
TEST_P(ShowWindowsTest, OkOnATypedIdentifierTakesNothingOver)
{
    exec(QStringLiteral("INSERT INTO {Rase} (RASA, IDRASE) VALUES ('HF', 1)"));
    currentShow(1);
    currentOrder(QStringLiteral("0013"));
    SMOTRAS &line = windows->record<SMOTRAS>();
    // Starts from an empty line and then sets the year and owner that it belongs to, so no breed
    // or class can come from an earlier line.
    line = SMOTRAS();
    line.GODINA = 2025;
    line.SH_VLASNIKA = QStringLiteral("0013");
    open<ui::FormWindow>(QStringLiteral("UpdateZapisnik"), ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        // Typed without accept(), which stands for leaving the field. D1 is a registered animal of
        // breed HF, so the empty RASA checked below shows that the register was not consulted.
        form.field(SMOTRAS::Field::IDG)->typeText(QStringLiteral("D1"));
        EXPECT_TRUE(form.pressOk()) << texts().join(u';').toStdString();
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, COALESCE(RASA, '') FROM {SMOTRAS} WHERE IDG = 'D1'")),
              QStringList{QStringLiteral("D1|")});
}

// Viewed, the line takes nothing: its entries are read-only and the class,
// look-up and holding buttons cannot be pressed.
TEST_P(ShowWindowsTest, ViewedLineFormPressesNoButton)
{
    exec(QStringLiteral("INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, IDG, JUNICA, RASA, KLASA) VALUES "
                        "(2025, 0, '0013', 'D1', 0, 'HF', 'II')"));
    currentShow(1);
    SMOTRAS &line = windows->record<SMOTRAS>();
    line.GODINA = 2025;
    line.SH_VLASNIKA = QStringLiteral("0013");
    line.IDG = QStringLiteral("D1");
    ASSERT_TRUE(windows->access<SMOTRAS>().open());
    ASSERT_TRUE(windows->access<SMOTRAS>().fetch(SMOTRAS::Key::PO_VLASNIKU));
    open<ui::FormWindow>(QStringLiteral("UpdateZapisnik"), ui::RequestCode::View, [&](ui::FormWindow &form) {
        // The title confirms that the form really opened for viewing before the state of its
        // entries is judged.
        EXPECT_EQ(form.window()->windowTitle(), QStringLiteral("View Record"));
        for (const char *name : {"clearClass", "holdingAgain"}) {
            auto *b = form.window()->findChild<QAbstractButton *>(QString::fromLatin1(name));
            ASSERT_TRUE(b) << name;
            EXPECT_FALSE(b->isEnabled()) << name;
        }
        // Entries on hidden parts of the form are left out. Read-only and disabled are both
        // accepted, as either keeps the clerk from typing.
        for (QLineEdit *e : form.window()->findChildren<QLineEdit *>())
            if (e->isVisibleTo(form.window()))
                EXPECT_TRUE(e->isReadOnly() || !e->isEnabled()) << e->objectName().toStdString();
        // The look-up and calendar buttons beside the entries (the tab bar's arrows are the frame's).
        for (QToolButton *b : form.window()->findChildren<QToolButton *>())
            if (!qobject_cast<QTabBar *>(b->parentWidget()))
                EXPECT_FALSE(b->isEnabled()) << b->toolTip().toStdString();
    });
}

// A supplement numbers from the start numbers its dialog answers as the user
// left them: 7 typed for HF gives the first HF line 8; Cancel numbers nothing.
TEST_P(ShowWindowsTest, SupplementNumbersFromTheStartNumbersItsDialogAnswers)
{
    // Sets up a supplement 2025/1 with one finished order and one HF line. The order must be
    // finished, otherwise the numbering button would be disabled and its dialog could not be
    // reached.
    datatest::insertRow<SMOTRAO>(*session, [](SMOTRAO &s) {
        s.GODINA = 2025;
        s.OZNAKA = 1;
        s.OPIS = QStringLiteral("Dopuna");
    });
    datatest::insertRow<SMOTRAN>(*session, [this](SMOTRAN &n) {
        n.GODINA = 2025;
        n.OZNAKA = 1;
        n.SH_VLASNIKA = QStringLiteral("0012");
        n.DATUM = visit;
        n.ZAVRSEN = 1;
    });
    datatest::insertRow<SMOTRAS>(*session, [](SMOTRAS &l) {
        l.GODINA = 2025;
        l.OZNAKA = 1;
        l.SH_VLASNIKA = QStringLiteral("0012");
        l.IDG = QStringLiteral("C1");
        l.RASA = QStringLiteral("HF");
        l.SH_SLUZBE = 1;
    });
    // Filled by hand because currentShow() takes the mark 0, and this test needs the supplement.
    SMOTRAO &show = windows->record<SMOTRAO>();
    show.GODINA = 2025;
    show.OZNAKA = 1;
    ASSERT_TRUE(windows->access<SMOTRAO>().open());
    ASSERT_TRUE(windows->access<SMOTRAO>().fetch(SMOTRAO::Key::PO_OZNACI));
    uitest::ProgressWindows progress;
    // Cancel goes first, while the line still has its number 0. The other way round, the 8 from
    // the accepted round would still be there and the cancelled one would prove nothing.
    for (const bool accept : {false, true}) {
        open<BrowseSmotreN>(QStringLiteral("BrowseSmotreN"), ui::RequestCode::None, [&](BrowseSmotreN &w) {
            w.chooseOffice(1);
            // The click is given as the second action because it opens the start numbers' dialog
            // and returns after that has closed; the first action works inside the dialog in the
            // meantime.
            uitest::actOn(QStringLiteral("OdrediPrviRB"), [&](ui::WindowController &starts) {
                auto *hf = starts.widget()->findChild<QSpinBox *>(QStringLiteral("HF"));
                ASSERT_TRUE(hf);
                // Typed in both rounds, so the cancelled one shows that a number already entered
                // is dropped. When accepted, 7 counts as the last number used and the only HF line
                // gets 7 + 1 = 8.
                hf->setValue(7);
                starts.widget()->findChild<QPushButton *>(accept ? QStringLiteral("ok") : QStringLiteral("cancel"))->click();
            }, [&] { uitest::click(w, QStringLiteral("number")); });
        });
        EXPECT_EQ(rows(QStringLiteral("SELECT REDBR FROM {SMOTRAS} WHERE OZNAKA = 1")),
                  QStringList{accept ? QStringLiteral("8") : QStringLiteral("0")})
            << accept;
    }
    // The year's last numbers are read under the small window, each time the dialog opens.
    EXPECT_EQ(progress.shownTitles().count(QStringLiteral("Executing query...")), 2) << progress.shownTitles().join(u'|').toStdString();
    // The numbering's bar went through the holding fill, the line's number and its write-back.
    QList<qint64> numbering;
    // Of the windows that were closed, those with the numbering's title are picked and their final
    // progress noted.
    for (const uitest::ProgressWindows::Window &w : progress.closed)
        if (w.title == QStringLiteral("OBRADA U TOKU"))
            numbering << w.progress;
    // One entry, since the cancelled round started no numbering. Its three steps belong to a
    // single line; more lines would give a higher figure.
    EXPECT_EQ(numbering, QList<qint64>{3});
}

// Both menu names of the client installer ask Krave's question (the question
// icon); "Odustani" starts nothing.
TEST_P(ShowWindowsTest, ClientInstallerAsksWithTheQuestionIcon)
{
    int started = 0;
    // Replaces the function that would start the installer with a counter, so nothing is launched
    // even if the question were answered the wrong way.
    common::setClientInstallerStarter([&](const QString &) { return ++started > 0; });
    messages->setAnswer(2);   // "Odustani"
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    // Both names have to give the same question and the same refusal, as the menus use the one or
    // the other.
    for (const QString &name : {QStringLiteral("InstalacijaSQLClienta"), QStringLiteral("InstalacijaSQLKlijenta")}) {
        EXPECT_EQ(ui::ProcedureRegistry::program().call(name, ui::RequestCode::None, caller, nullptr),
                  ui::ResponseCode::Cancelled);
        ASSERT_FALSE(messages->messages().isEmpty());
        EXPECT_EQ(messages->messages().last().text, QStringLiteral("Instaliraj MS SQLClient?"));
        EXPECT_EQ(messages->messages().last().icon, ui::MessageIcon::Question);
    }
    EXPECT_EQ(started, 0);
    // The counter refers to a local variable by reference, so it is replaced before the test ends,
    // by a starter that starts nothing.
    common::setClientInstallerStarter([](const QString &) { return false; });
}


// The shows' list keeps View, Insert, Change and Delete off its button row:
// the keys, the toolbar and the pop-up menu still reach the show's form.
// The shows list: a locked show in grey with a grey selection bar;
// "OBRADA &SMOTRE" (button, with its picture, and pop-up entry) opens the
// orders of the highlighted show, and is disabled while there is no show.
TEST_P(ShowWindowsTest, ShowListGreysALockedShowAndOpensTheOrdersOfTheHighlighted)
{
    QStringList opened;
    // The real order list is taken out and a recorder put under its name. It notes the year and
    // mark of the show in the caller's session, which is how the list passes on the highlighted
    // row.
    ui::ProcedureRegistry::program().remove(QStringLiteral("BrowseSmotreN"));
    ui::ProcedureRegistry::program().add(QStringLiteral("BrowseSmotreN"), ui::ProcedureKind::ListWindow,
                                         ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &c) {
                                             const SMOTRAO &show = c.session->record<SMOTRAO>();
                                             opened << QStringLiteral("%1/%2").arg(show.GODINA).arg(show.OZNAKA);
                                             return ui::ResponseCode::Completed;
                                         });
    const QColor grey(128, 128, 128);
    for (const int locked : {1, 0}) {
        SCOPED_TRACE(locked);
        exec(QStringLiteral("UPDATE {SMOTRAO} SET ZAKLJUCANA = %1").arg(locked));
        open<BrowseSmotreOznake>(QStringLiteral("BrowseSmotreOznake"), ui::RequestCode::None, [&](BrowseSmotreOznake &w) {
            w.list()->setCurrentIndex(0);
            const ui::ListRow *row = w.list()->current();
            ASSERT_TRUE(row);
            // An invalid QColor stands for "no colour of its own", so the open show must leave all
            // four colours to the defaults, and the locked one sets exactly two of them.
            EXPECT_EQ(row->colours.text, locked ? grey : QColor());
            EXPECT_EQ(row->colours.selectedBackground, locked ? grey : QColor());
            EXPECT_EQ(row->colours.selectedText, QColor());
            EXPECT_EQ(row->colours.background, QColor());
            QStringList menu;
            for (const int i : w.menuActions())
                menu << w.declaration().actions[i].text;
            EXPECT_EQ(menu, QStringList{QStringLiteral("OBRADA &SMOTRE")});
            ASSERT_TRUE(w.button(QStringLiteral("process"))->isEnabled());
            EXPECT_FALSE(w.button(QStringLiteral("process"))->icon().isNull());   // the notepad beside its text
            uitest::click(w, QStringLiteral("process"));
        });
    }
    // Once for the locked show and once for the open one: the lock greys the row but does not keep
    // its orders from being opened.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("2025/0"), QStringLiteral("2025/0")}));
    // Orders go before shows, as they belong to them. The list then has no row to highlight.
    exec(QStringLiteral("DELETE FROM {SMOTRAN}"));
    exec(QStringLiteral("DELETE FROM {SMOTRAO}"));
    open<BrowseSmotreOznake>(QStringLiteral("BrowseSmotreOznake"), ui::RequestCode::None, [&](BrowseSmotreOznake &w) {
        EXPECT_EQ(w.list()->rowCount(), 0);
        EXPECT_FALSE(w.button(QStringLiteral("process"))->isEnabled());
    });
}

// Ctrl+H shows the shows list's "UPIS HIDOVA": after the question it gives the
// show's lines without a holding their animal's holding of the line's owner,
// says so, and hides the button again; "Ne" fills nothing and hides it too.
TEST_P(ShowWindowsTest, ShowListsHoldingFillAsksFillsAndHidesItsButtonAgain)
{
    // D1 has no holding and C1 already has one. The comparison goes through string_view because
    // comparing two char pointers would compare addresses and not the text.
    for (const char *idg : {"D1", "C1"})
        datatest::insertRow<SMOTRAS>(*session, [idg](SMOTRAS &s) {
            s.GODINA = 2025;
            s.SH_VLASNIKA = QStringLiteral("0013");
            s.IDG = QString::fromLatin1(idg);
            s.HID = idg == std::string_view("C1") ? QStringLiteral("KEPT") : QString();
        });
    // Gives the same HID to each animal, C1 included. That C1's line still says KEPT at the end is
    // therefore due to the fill passing over lines that have a holding.
    exec(QStringLiteral("UPDATE {GRLA} SET HID = 'RS0013'"));
    datatest::insertRow<HIDOVI>(*session, [](HIDOVI &h) {
        h.SH_VLASNIKA = QStringLiteral("0013");
        h.HID = QStringLiteral("RS0013");
        h.HIDADRESA = QStringLiteral("Put 1");
        h.HIDMESTO = QStringLiteral("Preljina");
    });
    // "Ne" first, so that D1 is still empty when "Da" is answered in the second round.
    for (const int answer : {2, 1}) {
        SCOPED_TRACE(answer);
        const qsizetype before = messages->messages().size();
        open<BrowseSmotreOznake>(QStringLiteral("BrowseSmotreOznake"), ui::RequestCode::None, [&](BrowseSmotreOznake &w) {
            QPushButton *fill = w.button(QStringLiteral("holdings"));
            ASSERT_TRUE(fill);
            EXPECT_FALSE(fill->isVisibleTo(w.widget()));
            w.list()->setCurrentIndex(0);
            w.window()->findChild<QShortcut *>(QStringLiteral("holdingsKey"))->activated();
            EXPECT_TRUE(fill->isVisibleTo(w.widget()));
            messages->setAnswer(answer);
            uitest::click(w, QStringLiteral("holdings"));
            // The button is hidden again after either answer, so the key has to be used once more
            // for another fill.
            EXPECT_FALSE(fill->isVisibleTo(w.widget()));
        });
        const QList<ui::MessageRequest> told = messages->messages().mid(before);
        ASSERT_FALSE(told.isEmpty());
        const ui::MessageRequest &asked = told.first();
        EXPECT_EQ(asked.text, QStringLiteral("Upis hidova u smotri za grla kojima nije unet hid?"));
        EXPECT_EQ(asked.caption, QStringLiteral("UPIS HID BROJEVA"));
        EXPECT_EQ(asked.icon, ui::MessageIcon::Exclamation);
        EXPECT_EQ(asked.buttons, (QStringList{QStringLiteral("Da"), QStringLiteral("Ne")}));
        // The second button, "Ne", is the default, so a careless Enter fills nothing.
        EXPECT_EQ(asked.defaultButton, 2);
        if (answer == 2) {
            EXPECT_EQ(told.size(), 1);
            EXPECT_EQ(rows(QStringLiteral("SELECT IDG, HID FROM {SMOTRAS} ORDER BY IDG")),
                      (QStringList{QStringLiteral("C1|KEPT"), QStringLiteral("D1|")}));
        } else {
            ASSERT_EQ(told.size(), 2);
            EXPECT_EQ(told.last().text, QStringLiteral("Uspesno su dopisani hid brojevi."));
            // The fill writes the number, address and place together. C1 keeps its number and its
            // other two columns stay empty, so the line was not touched at all.
            EXPECT_EQ(rows(QStringLiteral("SELECT IDG, HID, HIDADRESA, HIDMESTO FROM {SMOTRAS} ORDER BY IDG")),
                      (QStringList{QStringLiteral("C1|KEPT||"), QStringLiteral("D1|RS0013|Put 1|Preljina")}));
        }
    }
}

// A show's form offers OK and Cancel alone, proposes mark 0 for a new show
// and stores the day of each save, also when only the description changed.
TEST_P(ShowWindowsTest, ShowFormProposesMarkZeroAndStoresTheDayOfTheSave)
{
    using F = SMOTRAO::Field;
    // Fixes "today" at 2 June 2025 so that the stored day can be foretold. The clock is declared
    // before its override and thus outlives it, and it can be moved on between the two saves.
    core::FixedClock clock{QDateTime(QDate(2025, 6, 2), QTime(10, 0))};
    core::ClockOverride clockGuard(clock);
    // Types a value and leaves the field, as the form's checks and take-overs expect.
    const auto type = [](ui::FormField *f, const QString &text) {
        ASSERT_TRUE(f);
        f->typeText(text);
        f->accept();
    };
    // Besides returning the stored day, this fetches the show into the windows' buffer and so
    // makes it the current one. The Change further down relies on that side effect.
    const auto savedDay = [this](int year) {
        SMOTRAO &show = windows->record<SMOTRAO>();
        show.GODINA = qint16(year);
        show.OZNAKA = 0;
        EXPECT_TRUE(windows->access<SMOTRAO>().fetch(SMOTRAO::Key::PO_OZNACI));
        return show.DATUM;
    };
    ASSERT_TRUE(windows->access<SMOTRAO>().open());
    windows->record<SMOTRAO>() = SMOTRAO();
    // A mark left in the buffer on purpose: the form must propose 0 and not carry the 7 over.
    windows->record<SMOTRAO>().OZNAKA = 7;
    EXPECT_EQ(open<ui::FormWindow>(QStringLiteral("UpdateSMOTRAO"), ui::RequestCode::Insert, [&](ui::FormWindow &form) {
                  EXPECT_TRUE(form.okButton()->isVisibleTo(form.widget()));
                  EXPECT_TRUE(form.cancelButton()->isVisibleTo(form.widget()));
                  ASSERT_TRUE(form.helpButton());
                  EXPECT_FALSE(form.helpButton()->isVisibleTo(form.widget()));
                  EXPECT_EQ(form.record<SMOTRAO>().OZNAKA, 0);
                  // Another year than the 2025/0 from prepare(), so the new show with mark 0 does
                  // not collide with it.
                  type(form.field(F::GODINA), QStringLiteral("2026"));
                  type(form.field(F::OPIS), QStringLiteral("Nova smotra"));
                  EXPECT_TRUE(form.pressOk());
              }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(savedDay(2026), core::dayNumber(2025, 6, 2));
    // A week later, so that a day kept from the first save can be told from one stored anew.
    clock.setNow(QDateTime(QDate(2025, 6, 9), QTime(8, 0)));
    (void)savedDay(2026);
    EXPECT_EQ(open<ui::FormWindow>(QStringLiteral("UpdateSMOTRAO"), ui::RequestCode::Change, [&](ui::FormWindow &form) {
                  type(form.field(F::OPIS), QStringLiteral("Druga"));
                  EXPECT_TRUE(form.pressOk());
              }),
              ui::ResponseCode::Completed);
    // Just the description was typed, yet the day has moved from 2 to 9 June.
    EXPECT_EQ(savedDay(2026), core::dayNumber(2025, 6, 9));
}

TEST_P(ShowWindowsTest, ShowListReachesItsFormByKeysAndToolbar)
{
    QList<ui::RequestCode> requests;
    // The show's form is replaced by a recorder that notes each request and answers Cancelled, so
    // the Delete below leaves the show in place.
    ui::ProcedureRegistry::program().remove(QStringLiteral("UpdateSMOTRAO"));
    ui::ProcedureRegistry::program().add(QStringLiteral("UpdateSMOTRAO"), ui::ProcedureKind::Form,
                                         ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &c) {
                                             requests << c.request;
                                             return ui::ResponseCode::Cancelled;
                                         });
    open<BrowseSmotreOznake>(QStringLiteral("BrowseSmotreOznake"), ui::RequestCode::None, [&](BrowseSmotreOznake &w) {
        // The four buttons have to exist although they are not shown; the test tells "hidden" from
        // "missing".
        for (const char *name : {"view", "insert", "change", "delete"}) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(w.button(QString::fromLatin1(name)));
            EXPECT_FALSE(w.button(QString::fromLatin1(name))->isVisibleTo(w.widget()));
        }
        EXPECT_TRUE(w.button(QStringLiteral("process"))->isVisibleTo(w.widget()));
        ASSERT_GT(w.list()->rowCount(), 0);
        w.list()->setCurrentIndex(0);
        // Three requests over two routes: the Insert and Delete keys go to the table, Change comes
        // through the toolbar. The recorded list also fixes their order.
        QTest::keyClick(w.list()->table(), Qt::Key_Insert);
        w.toolbar().dispatch(ui::ToolbarAction::Change);
        QTest::keyClick(w.list()->table(), Qt::Key_Delete);
    });
    EXPECT_EQ(requests, (QList<ui::RequestCode>{ui::RequestCode::Insert, ui::RequestCode::Change, ui::RequestCode::Delete}));
}

// "PREUZMI KLASE" and "PREUZMI &OCENE" take the register's class and scores
// for the lines without them, each under the small window that says a query
// runs.
TEST_P(ShowWindowsTest, ClassesAndScoresComeOverUnderTheSmallWindow)
{
    // The values to be taken over, on the register's side. The line below has an empty class and a
    // score of 0, and both count as not yet given.
    exec(QStringLiteral("UPDATE {GRLA} SET KLASA = 'I', OKVIR = 5 WHERE IDG = 'D1'"));
    exec(QStringLiteral("INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, IDG, JUNICA, RASA, KLASA, OKVIR) VALUES "
                        "(2025, 0, '0013', 'D1', 0, 'SIM', '', 0)"));
    currentOrder(QStringLiteral("0013"));
    uitest::ProgressWindows progress;
    open<ObradaZapisnika>(QStringLiteral("ObradaZapisnika"), ui::RequestCode::None, [&](ObradaZapisnika &w) {
        // Set once and used for each question and notice that the two buttons bring up.
        messages->setAnswer(1);   // "Da", then OK
        uitest::click(w, QStringLiteral("classes"));
        uitest::click(w, QStringLiteral("scores"));
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT KLASA, OKVIR FROM {SMOTRAS}")), QStringList{QStringLiteral("I|5")});
    // One small window for each button, in the order pressed; neither shows a second line of text.
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.shown),
              (QStringList{QStringLiteral("Executing query...|"), QStringLiteral("Executing query...|")}));
}

// The pop-up menus of the order list and of an order's commission record
// offer what their buttons do with the current row: the commission record and
// the print, the print alone.
TEST_P(ShowWindowsTest, ShowListsPopUpMenusOfferTheirRowActions)
{
    // menuActions() gives positions in the window's declared actions, so the captions are looked
    // up there.
    const auto menu = [](ui::ListWindow &w) {
        QStringList out;
        for (const int i : w.menuActions())
            out << w.declaration().actions[i].text;
        return out;
    };
    // No organisation is chosen, so the order list is empty here, and its menu still consists of
    // the same two entries.
    currentShow();
    open<BrowseSmotreN>(QStringLiteral("BrowseSmotreN"), ui::RequestCode::None, [&](BrowseSmotreN &w) {
        EXPECT_EQ(menu(w), (QStringList{QStringLiteral("&OBRADA ZAPISNIKA SMOTRE"), QStringLiteral("&ISPIS")}));
    });
    currentOrder(QStringLiteral("0013"));
    open<ObradaZapisnika>(QStringLiteral("ObradaZapisnika"), ui::RequestCode::None, [&](ObradaZapisnika &w) {
        EXPECT_EQ(menu(w), QStringList{QStringLiteral("&ISPIS")});
    });
}

// A finished order is grey in text and selection bar; an open one keeps the
// default colours.
TEST_P(ShowWindowsTest, AFinishedOrderIsGreyWithAGreySelectionBar)
{
    const QColor grey(128, 128, 128);
    for (const int finished : {1, 0}) {
        SCOPED_TRACE(finished);
        exec(QStringLiteral("UPDATE {SMOTRAN} SET ZAVRSEN = %1").arg(finished));
        currentShow();
        open<BrowseSmotreN>(QStringLiteral("BrowseSmotreN"), ui::RequestCode::None, [&](BrowseSmotreN &w) {
            // The list opens without rows, so there is no current row to judge until an
            // organisation is chosen. Organisation 1 has the single order of 0013.
            w.chooseOffice(1);
            const ui::ListRow *row = w.list()->current();
            ASSERT_TRUE(row);
            EXPECT_EQ(row->colours.text, finished ? grey : QColor());
            EXPECT_EQ(row->colours.selectedBackground, finished ? grey : QColor());
            EXPECT_EQ(row->colours.selectedText, QColor());
            EXPECT_EQ(row->colours.background, QColor());
        });
    }
}

// The commission-record lists keep "&Close" and "&Help" to Esc and the
// frame's toolbar: neither stands under the list, and Esc closes it.
TEST_P(ShowWindowsTest, CommissionListsHideCloseAndHelpAndCloseOnEsc)
{
    currentShow(1);
    // One list of each kind, the regional one and the one per holding, whose name ends in _V.
    for (const char *list : {"KomisijskiHF", "KomisijskiSIM_V"}) {
        SCOPED_TRACE(list);
        CommissionSelection sel;
        sel.year = 2025;
        sel.breed = QString::fromLatin1(list).contains(u"SIM") ? QStringLiteral("SIM") : QStringLiteral("HF");
        sel.office = 1;
        sel.owner = QStringLiteral("0013");
        setCommissionSelection(sel);
        EXPECT_EQ(open<ui::ListWindow>(QString::fromLatin1(list), ui::RequestCode::None,
                                       [&](ui::ListWindow &w) {
                                           for (const char *name : {"close", "help"})
                                               EXPECT_FALSE(w.button(QString::fromLatin1(name))->isVisibleTo(w.widget()))
                                                   << name;
                                           EXPECT_TRUE(w.button(QStringLiteral("print"))->isVisibleTo(w.widget()));
                                           // Closes the window from inside the test. Completed as
                                           // the answer shows that Esc ends the list in the
                                           // regular way.
                                           QTest::keyClick(w.list()->table(), Qt::Key_Escape);
                                       }),
                  ui::ResponseCode::Completed);
    }
}

// The eight commission-record lists: each its title and score headings; the
// lines of the year (every show), organisation or owner and the breed as kept
// in three letters, by number then identifier; the owner and place the
// animal's now (none for a line whose animal is gone); heifers blue; the count
// and, without lines, the print and the certificates disabled in the buttons
// and the pop-up menu alike.
TEST_P(ShowWindowsTest, CommissionListsShowTheLinesOfTheirChoice)
{
    // Each row tests one rule. OLD is left out by its year, X2 by its organisation and owner, and
    // B1, M1, S1 and R1 by their breed. D1 is in the supplement but still listed. GONE comes first
    // with number 1; C1 and D1 share number 2 and are sorted by identifier.
    exec(QStringLiteral("INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, SH_SLUZBE, IDG, RASA, REDBR, JUNICA) VALUES "
                        "(2025, 1, '0013', 1, 'D1', 'HF', 2, 0), (2025, 0, '0013', 1, 'GONE', 'HF', 1, 1), "
                        "(2025, 0, '0013', 1, 'C1', 'HF', 2, 0), (2024, 0, '0013', 1, 'OLD', 'HF', 3, 0), "
                        "(2025, 0, '0012', 2, 'X2', 'HF', 4, 0), (2025, 0, '0013', 1, 'B1', 'BRO', 1, 0), "
                        "(2025, 0, '0013', 1, 'M1', 'MEL', 1, 0), (2025, 0, '0013', 1, 'S1', 'SIM', 1, 0), "
                        "(2025, 0, '0013', 1, 'R1', 'RHF', 1, 0)"));
    currentShow(1);
    const QStringList fourScores{QStringLiteral("O"), QStringLiteral("F"), QStringLiteral("M"), QStringLiteral("V")};
    const QStringList twoScores{QStringLiteral("TG"), QStringLiteral("V")};
    const struct
    {
        const char *list;
        const char *breed;
        const char *title;
        QStringList scores;
        QStringList lines;   // identifier, owner and place now
    } cases[] = {
        {"KomisijskiHF", "HF", "KOMISIJSKI ZAPISNIK HF", twoScores,
         {QStringLiteral("GONE||"), QStringLiteral("C1|Bora|Preljina"), QStringLiteral("D1|Dule|Preljina")}},
        {"KomisijskiHF_V", "HF", "KOMISIJSKI ZAPISNIK HF", twoScores,
         {QStringLiteral("GONE||"), QStringLiteral("C1|Bora|Preljina"), QStringLiteral("D1|Dule|Preljina")}},
        // The chosen breed as kept: "RHF" the lines of that breed alone.
        {"KomisijskiHF", "RHF", "KOMISIJSKI ZAPISNIK HF", twoScores, {QStringLiteral("R1||")}},
        {"KomisijskiBS", "BROWN", "KOMISIJSKI ZAPISNIK (BS)", fourScores, {QStringLiteral("B1||")}},
        {"KomisijskiBS_V", "BRO", "KOMISIJSKI ZAPISNIK (BS)", fourScores, {QStringLiteral("B1||")}},
        {"KomisijskiMEL", "MELEZ", "KOMISIJSKI ZAPISNIK (MELEZI)", fourScores, {QStringLiteral("M1||")}},
        {"KomisijskiMEL_V", "MEL", "KOMISIJSKI ZAPISNIK (MELEZI)", fourScores, {QStringLiteral("M1||")}},
        {"KomisijskiSIM", "SIM", "KOMISIJSKI ZAPISNIK (SIM)", fourScores, {QStringLiteral("S1||")}},
        {"KomisijskiSIM_V", "SIM", "KOMISIJSKI ZAPISNIK (SIM)", fourScores, {QStringLiteral("S1||")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        // Lists ending in _V are those per holding. The expectation about the organisation's label
        // further down depends on this.
        const bool holding = QByteArray(c.list).endsWith("_V");
        CommissionSelection sel;
        sel.year = 2025;
        sel.breed = QString::fromLatin1(c.breed);
        sel.office = 1;
        sel.owner = QStringLiteral("0013");
        setCommissionSelection(sel);
        open<ui::ListWindow>(QString::fromLatin1(c.list), ui::RequestCode::None, [&](ui::ListWindow &w) {
            EXPECT_EQ(w.declaration().title, QString::fromLatin1(c.title));
            QAbstractItemModel *m = w.list()->table()->model();
            QStringList headers;
            for (int i = 0; i < m->columnCount(); ++i)
                headers << m->headerData(i, Qt::Horizontal).toString();
            // Eight fixed headings, then two or four scores, then three more. This makes 13 or 15
            // columns, which is why owner and place are read from the right-hand end, at n - 2 and
            // n - 1, while IDG is at 2 in every list.
            EXPECT_EQ(headers, (QStringList{QStringLiteral("Red Br"), QStringLiteral("ID 4"), QStringLiteral("IDG"),
                                            QStringLiteral("TETOVIR"), QStringLiteral("HB"), QStringLiteral("IME GRLA"),
                                            QStringLiteral("DATUM"), QStringLiteral("RASA")}
                                + c.scores
                                + QStringList{QStringLiteral("KLASA"), QStringLiteral("IME VLASNIKA"),
                                              QStringLiteral("MESTO")}));
            QStringList lines;
            const int n = m->columnCount();
            for (int r = 0; r < w.list()->rowCount(); ++r) {
                const ui::ListRow *row = w.list()->row(r);
                ASSERT_TRUE(row);
                lines << QStringList{row->texts.value(2).trimmed(), row->texts.value(n - 2).trimmed(),
                                     row->texts.value(n - 1).trimmed()}
                             .join(u'|');
                // GONE is the one row stored with JUNICA 1, so it must be blue in text and
                // selection bar while the others keep the default colours.
                const bool heifer = row->texts.value(2).trimmed() == QStringLiteral("GONE");
                EXPECT_EQ(row->colours.text, heifer ? QColor(0, 0, 255) : QColor());
                EXPECT_EQ(row->colours.selectedBackground, heifer ? QColor(0, 0, 255) : QColor());
            }
            EXPECT_EQ(lines, c.lines);
            EXPECT_EQ(w.widget()->findChild<QLabel *>(QStringLiteral("count"))->text(), QString::number(c.lines.size()));
            QLabel *office = w.widget()->findChild<QLabel *>(QStringLiteral("office"));
            // The label with the organisation's name exists in the regional lists and is absent
            // from those per holding.
            EXPECT_EQ(office != nullptr, !holding);
            if (office)
                EXPECT_EQ(office->text(), QStringLiteral("ROO Čačak"));
            EXPECT_TRUE(w.button(QStringLiteral("print"))->isEnabled());
            EXPECT_TRUE(w.button(QStringLiteral("certificates"))->isEnabled());
        });
    }
    // The query's thirteen items over the register and the line; typed in
    // small letters, a register item finds its capitals and never a line whose
    // animal is gone.
    exec(QStringLiteral("UPDATE {GRLA} SET KLASA = 'I' WHERE IDG = 'C1'"));
    // Organisation is left unset, as this list chooses its lines by the owner.
    CommissionSelection hf;
    hf.year = 2025;
    hf.breed = QStringLiteral("HF");
    hf.owner = QStringLiteral("0013");
    setCommissionSelection(hf);
    open<ui::ListWindow>(QStringLiteral("KomisijskiHF_V"), ui::RequestCode::None, [&](ui::ListWindow &w) {
        const ui::QueryByExample &q = *w.queryByExample();
        QStringList items;
        for (const ui::QueryField &f : q.fields())
            items << f.title + u'=' + f.field + u' ' + f.picture;
        EXPECT_EQ(items, (QStringList{"RASA=UPPER(GRL:RASA) @s25", "KLASA=UPPER(GRL:KLASA) @s3",
                                      "STATUS=UPPER(GRL:STATUS) @s1", "OTAC=UPPER(GRL:OTAC) @s15",
                                      "TETOVIR MAJKE=UPPER(GRL:TM) @s13", "ID MAJKE=UPPER(GRL:IDM) @s12",
                                      "HB=UPPER(GRL:HB) @s10", "RB=UPPER(GRL:RB) @s10",
                                      "SIFRA MESTA=UPPER(GRL:Sh_Mesta) @s5", "SIFRA VLASNIKA=UPPER(GRL:Sh_Vlasnika) @s4",
                                      "LOT=UPPER(SS:Ime) @s25", "Junica=UPPER(SS:Junica) @n3",
                                      "Red.br.=UPPER(SS:RedBr) @n6"}));
        // Sets a query for one item, counted from 0 in the list above, and returns the identifiers
        // found followed by the text of the count label. A result of "C1", "1" thus checks the
        // rows and the shown count together.
        const auto only = [&](int item, const char *typed) {
            EXPECT_TRUE(w.setQuery(q.textOf({{item, ui::QueryByExample::Operator::Equal, QLatin1String(typed)}})));
            QStringList ids;
            for (int r = 0; r < w.list()->rowCount(); ++r)
                ids << w.list()->row(r)->texts.value(2).trimmed();
            ids << w.widget()->findChild<QLabel *>(QStringLiteral("count"))->text();
            return ids;
        };
        EXPECT_EQ(only(1, "i"), (QStringList{QStringLiteral("C1"), QStringLiteral("1")}));
        // Item 9 is the owner in the register, not the one on the line. All three lines are stored
        // under 0013, but C1 is now with 0012 and GONE has no animal, so D1 alone is found.
        EXPECT_EQ(only(9, "0013"), (QStringList{QStringLiteral("D1"), QStringLiteral("1")}));
    });

    // Nothing of the choice: both disabled, in the menu too, and a count of 0.
    CommissionSelection none;
    // No line was stored for 2023, while the breed, organisation and owner would fit; the year
    // alone empties the list.
    none.year = 2023;
    none.breed = QStringLiteral("HF");
    none.office = 1;
    none.owner = QStringLiteral("0013");
    setCommissionSelection(none);
    open<ui::ListWindow>(QStringLiteral("KomisijskiHF_V"), ui::RequestCode::None, [&](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->rowCount(), 0);
        EXPECT_EQ(w.widget()->findChild<QLabel *>(QStringLiteral("count"))->text(), QStringLiteral("0"));
        QStringList menu;
        for (const int i : w.menuActions())
            menu << w.declaration().actions[i].text;
        EXPECT_EQ(menu, (QStringList{QStringLiteral("ISPIS"), QStringLiteral("MATIČNI LISTOVI")}));
        EXPECT_FALSE(w.button(QStringLiteral("print"))->isEnabled());
        EXPECT_FALSE(w.button(QStringLiteral("certificates"))->isEnabled());
    });
}

// Each commission-record list says what it browses, regional and per holding alike.
TEST_P(ShowWindowsTest, CommissionListsSayWhatTheyBrowse)
{
    for (const char *name : {"KomisijskiHF", "KomisijskiSIM_V"}) {
        SCOPED_TRACE(name);
        CommissionSelection sel;
        sel.year = 2025;
        // The breed is HF for both lists, also for the SIM one. It makes no difference here, since
        // the tooltip is checked and not the rows.
        sel.breed = QStringLiteral("HF");
        sel.office = 1;
        sel.owner = QStringLiteral("0013");
        setCommissionSelection(sel);
        open<ui::ListWindow>(QString::fromLatin1(name), ui::RequestCode::None, [&](ui::ListWindow &w) {
            EXPECT_EQ(w.list()->table()->toolTip(), QStringLiteral("Browsing the SMOTRAS file"));
        });
    }
}

// The columns the shows' list and the commission-record lists centre: the
// year and mark, the birth day, breed and class; the rest as their kind.
TEST_P(ShowWindowsTest, ListsCentreTheirCodeColumns)
{
    // One line with a class and a day is stored because the alignment is read from the cells of
    // the first row, and an empty list would have none.
    exec(QStringLiteral("INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, SH_SLUZBE, IDG, RASA, REDBR, KLASA, DATUM) "
                        "VALUES (2025, 0, '0013', 1, 'D1', 'HF', 1, 'I', 45000)"));
    // Returns the headings of the columns whose first cell is centred. The alignment is a set of
    // flags, so it is tested for the horizontal centre bit and any vertical alignment beside it is
    // ignored.
    auto centred = [](ui::ListWindow &w) {
        QStringList out;
        QAbstractItemModel *m = w.list()->table()->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->data(m->index(0, c), Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter)
                out << m->headerData(c, Qt::Horizontal).toString();
        return out;
    };
    open<BrowseSmotreOznake>(QStringLiteral("BrowseSmotreOznake"), ui::RequestCode::None, [&](BrowseSmotreOznake &w) {
        ASSERT_GT(w.list()->rowCount(), 0);
        EXPECT_EQ(centred(w), (QStringList{QStringLiteral("GODINA"), QStringLiteral("OZNAKA")}));
    });
    CommissionSelection sel;
    sel.year = 2025;
    sel.breed = QStringLiteral("HF");
    // The organisation is enough for the regional list; no owner is chosen.
    sel.office = 1;
    setCommissionSelection(sel);
    open<ui::ListWindow>(QStringLiteral("KomisijskiHF"), ui::RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_GT(w.list()->rowCount(), 0);
        EXPECT_EQ(centred(w), (QStringList{QStringLiteral("DATUM"), QStringLiteral("RASA"), QStringLiteral("KLASA")}));
    });
}

// Runs each TEST_P above once per entry of KRAVE_ENGINES, so the expectations and the plain SQL in
// the tests have to hold on all of them. A new test needs TEST_P with this fixture to be included.
INSTANTIATE_TEST_SUITE_P(Engines, ShowWindowsTest, KRAVE_ENGINES);

} // namespace
