/*
 * Drives a frame window through its menus, toolbar and MDI area and checks what opens, what it
 * answers and what is left behind. A menu action or startProcedure() puts a window into the area
 * and returns while it stands open, whereas registry.call() and callProcedure() return only once
 * the called procedure has answered. Tests that must act on a called modal window therefore queue
 * their clicks or keys with a zero timer first, and the event loop running inside the call
 * delivers them. The fixture's registry, messages, errors, ini and state are shared by the frame
 * and the tests, so procedures are registered and settings written before the start that uses
 * them. A closed sub-window may stay in the area's list until the event loop has run, which is why
 * several tests wait for the list to empty.
 */
#include "shellfixture.h"

#include "platform/ui/processwindow.h"
#include "platform/ui/toolbardispatcher.h"
#include "platform/ui/windowcontroller.h"

#include "platform/core/inifile.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace {

using FrameTest = ShellFixture;

// A separator becomes "-", so a comparison covers the grouping of a menu as well as its wording.
// Hidden and disabled actions are listed like the others; their state has to be checked apart.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList list;
    for (QAction *action : actions)
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

// Null stands for no window as well as for several, so ASSERT_TRUE on the result proves that
// exactly one sub-window is in the area.
QMdiSubWindow *onlyWindow(ui::Frame &frame)
{
    const auto windows = frame.mdiArea()->subWindowList();
    return windows.size() == 1 ? windows.first() : nullptr;
}

TEST_F(FrameTest, BuildsMenuBarAndToolbarFromDeclaration)
{
    ui::Frame &f = openFrame();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("EVIDENCIJA GRLA"));
    EXPECT_EQ(texts(f.menuBar()->actions()),
              (QStringList{"&File", "&Edit", "&Matični podaci", "Pregledi", "Pedigrei", "&Window"}));

    QMenu *file = f.menu(QStringLiteral("File"));
    ASSERT_TRUE(file);
    EXPECT_EQ(texts(file->actions()),
              (QStringList{"&Print Setup ...", "Promena lozinke", "Preuzmi podatke iz stare verzije",
                           "-", "E&xit"}));
    // The key passed to action() is either the item's text, as here, or a procedure name, as in
    // the lines that follow.
    EXPECT_EQ(f.action(QStringLiteral("E&xit"))->statusTip(), QStringLiteral("Exit this application"));
    EXPECT_FALSE(f.action(QStringLiteral("PreuzmiStariProgram"))->isVisible());
    EXPECT_FALSE(f.action(QStringLiteral("SpisakPrvotelki"))->isEnabled());
    EXPECT_TRUE(f.action(QStringLiteral("SpisakPripustenih"))->isEnabled());
    ASSERT_TRUE(f.menu(QStringLiteral("GOO")));
    EXPECT_EQ(texts(f.menu(QStringLiteral("GOO"))->actions()), QStringList{"Bikovi GOO"});
    EXPECT_EQ(texts(f.menu(QStringLiteral("&Window"))->actions()),
              (QStringList{"T&ile", "&Cascade", "&Arrange Icons"}));

    // Hidden and disabled items are shown and enabled later by the program.
    f.setItemVisible(QStringLiteral("PreuzmiStariProgram"), true);
    EXPECT_TRUE(f.action(QStringLiteral("PreuzmiStariProgram"))->isVisible());

    // Thirteen navigation buttons with their tips, off while no window answers them.
    QStringList tips;
    // Separators are left out, so the indexes into tips count buttons only.
    for (QAction *action : f.toolBar()->actions()) {
        if (!action->isSeparator())
            tips << action->toolTip();
    }
    // Thirteen navigation buttons fill indexes 0 to 12, and the large button that starts a
    // procedure comes last at 13. The size is asserted first because at(13) on a shorter list
    // would abort the whole run.
    ASSERT_EQ(tips.size(), 14);
    EXPECT_EQ(tips.first(), QStringLiteral("Go to the First Page"));
    EXPECT_EQ(tips.at(12), QStringLiteral("Get Help"));
    EXPECT_EQ(tips.at(13), QStringLiteral("EVIDENCIJA VLASNIKA GRLA"));
    EXPECT_FALSE(f.toolBar()->actions().first()->isEnabled());
}

TEST_F(FrameTest, RegisteredProcedureOpensInMdiArea)
{
    ui::Frame &f = openFrame();
    f.action(QStringLiteral("UpdateDemo"))->trigger();

    QMdiSubWindow *child = onlyWindow(f);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->windowTitle(), QStringLiteral("Record Will Be Changed"));
    EXPECT_TRUE(child->isVisible());
    // An unregistered procedure would have left a message here, so an empty list shows that the
    // name was found.
    EXPECT_TRUE(messages.messages().isEmpty());
    // The window names its procedure to the error manager while it is open.
    EXPECT_EQ(errors->procedureName(), QStringLiteral("UpdateDemo"));
    auto *controller = ui::WindowController::of(child->widget());
    ASSERT_TRUE(controller);
    EXPECT_EQ(f.activeController(), controller);

    // None differs from what the OK button answers, so the check after the click fails if finished
    // is not emitted. That check stands before the wait, so the signal must arrive during click()
    // itself.
    ui::ResponseCode answer = ui::ResponseCode::None;
    QObject::connect(controller, &ui::WindowController::finished,
                     [&answer](ui::ResponseCode r) { answer = r; });
    child->findChild<QPushButton *>(QString::fromLatin1(demo::kOk))->click();
    EXPECT_EQ(answer, ui::ResponseCode::Completed);
    // Waiting runs the event loop that removes the sub-window. It ends as soon as the list is
    // empty; the two minutes are only the limit for a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.mdiArea()->subWindowList().isEmpty(); }, 120000));
    EXPECT_TRUE(errors->procedureName().isEmpty());

    // The large toolbar button starts the same procedure.
    f.action(QStringLiteral("UpdateDemo"))->trigger();
    // The large button is the last action on the bar. The window just opened from the menu stays
    // open, so a second start of UpdateDemo makes two.
    f.toolBar()->actions().last()->trigger();
    EXPECT_EQ(f.mdiArea()->subWindowList().size(), 2);
}

// A window whose content is narrower than its caption: it opens wide enough
// to show the caption whole, in the MDI area and as a called window.
class NarrowWindow : public ui::WindowController
{
public:
    using WindowController::WindowController;

protected:
    // Builds content with a long title and a single short button, so that the caption and not the
    // layout decides the width. The button bears the demo OK name because the tests look it up by
    // that name in both ways of opening.
    int startup() override
    {
        auto *content = new QWidget;
        content->setWindowTitle(QStringLiteral("PREUZIMANJE KLJUCEVA IZ BAZE GLAVNE ODGAJIVAČKE ORGANIZACIJE"));
        auto *ok = new QPushButton(QStringLiteral("&OK"), content);
        ok->setObjectName(QString::fromLatin1(demo::kOk));
        connect(ok, &QPushButton::clicked, this, [this] { finish(ui::ResponseCode::Completed); });
        setWidget(content);
        return 0;
    }
};

TEST_F(FrameTest, ANarrowWindowIsAsWideAsItsCaption)
{
    registry.add(QStringLiteral("Uska"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return (new NarrowWindow(call))->execute(); });
    ui::Frame &f = openFrame();
    f.startProcedure(QStringLiteral("Uska"));
    QMdiSubWindow *child = onlyWindow(f);
    ASSERT_TRUE(child);
    const QString title = child->windowTitle();
    // In the area the caption is drawn by the sub-window itself, so it is measured in the font Qt
    // keeps for sub-window title bars, not in the window's own font.
    EXPECT_GT(child->width(), QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title));
    child->widget()->findChild<QPushButton *>(QString::fromLatin1(demo::kOk))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.mdiArea()->subWindowList().isEmpty(); }, 120000));

    ui::ProcedureCall caller;
    caller.name = QStringLiteral("BrowseDemo");
    caller.frame = &f;
    int width = 0;
    // Has to be queued before registry.call(), which does not return until the window is answered.
    // The loop picks out the modal window that holds an OK button and measures it before the click
    // closes it.
    QTimer::singleShot(0, [&width] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *ok = top->findChild<QPushButton *>(QString::fromLatin1(demo::kOk)); ok && top->isVisible() && top->isModal()) {
                // Keeps only what the window has beyond its caption: 500 pixels of window around
                // 430 of text would give 70. Since width starts at 0, the check after the call
                // also fails when no modal window was found.
                width = top->width() - QFontMetrics(top->font()).horizontalAdvance(top->windowTitle());
                ok->click();
            }
        }
    });
    EXPECT_EQ(registry.call(QStringLiteral("Uska"), ui::RequestCode::None, caller, &f), ui::ResponseCode::Completed);
    EXPECT_GT(width, 0);
}

TEST_F(FrameTest, UnregisteredProcedureShowsMessage30)
{
    ui::Frame &f = openFrame();
    // This item is enabled in the menu but has no procedure behind it, so choosing it reaches the
    // registry and ends in the message.
    f.action(QStringLiteral("SpisakPripustenih"))->trigger();

    ASSERT_EQ(messages.messages().size(), 1);
    const ui::MessageRequest &shown = messages.messages().first();
    EXPECT_EQ(shown.caption, QStringLiteral("Procedure not defined"));
    EXPECT_EQ(shown.text, QStringLiteral("The Procedure SpisakPripustenih has not been defined."));
    EXPECT_EQ(shown.buttons, QStringList{"&OK"});
    EXPECT_TRUE(f.mdiArea()->subWindowList().isEmpty());

    // The direct start gives the response that triggering an action cannot return: a missing
    // procedure counts as cancelled. Its message is the second one, hence last() below.
    EXPECT_EQ(f.startProcedure(QStringLiteral("PedigreNalozi")), ui::ResponseCode::Cancelled);
    EXPECT_EQ(messages.messages().last().text,
              QStringLiteral("The Procedure PedigreNalozi has not been defined."));
}

TEST_F(FrameTest, CalledProcedureIsModalAndAnswersItsCaller)
{
    ui::Frame &f = openFrame();
    ui::ProcedureCall caller;
    // Stands in for a calling procedure: the call needs a caller record with a name and a frame,
    // but no window of that name has to be open.
    caller.name = QStringLiteral("BrowseDemo");
    caller.frame = &f;

    // Close the called form with OK as soon as it is up.
    QTimer::singleShot(0, [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *ok = top->findChild<QPushButton *>(QString::fromLatin1(demo::kOk));
                ok && top->isVisible() && top->isModal()) {
                EXPECT_EQ(top->windowTitle(), QStringLiteral("View Record"));
                ok->click();
            }
        }
    });
    // Blocks until the queued click answers the form. The View request is what gives the form the
    // title checked in the timer; the same procedure started from the menu shows "Record Will Be
    // Changed".
    EXPECT_EQ(registry.call(QStringLiteral("UpdateDemo"), ui::RequestCode::View, caller, &f),
              ui::ResponseCode::Completed);
    EXPECT_TRUE(f.mdiArea()->subWindowList().isEmpty());

    // Esc (the window's close) answers cancelled.
    QTimer::singleShot(0, [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->isModal())
                top->close();
        }
    });
    EXPECT_EQ(registry.call(QStringLiteral("UpdateDemo"), ui::RequestCode::Change, caller, &f),
              ui::ResponseCode::Cancelled);

    // A missing procedure answers its caller at once, so no timer is needed. The single message
    // counted below is its own, which also shows that the two calls before it reported nothing.
    EXPECT_EQ(registry.call(QStringLiteral("UpdateNista"), ui::RequestCode::Insert, caller, &f),
              ui::ResponseCode::Cancelled);
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(FrameTest, WindowCallsAFormOnItsOwnSession)
{
    ui::Frame &f = openFrame();
    f.startProcedure(QStringLiteral("UpdateDemo"));
    ui::WindowController *list = f.activeController();
    ASSERT_TRUE(list);
    // Taken before the call, so that the timer can compare the called form's parent with the
    // window that made the call.
    QWidget *callerWindow = list->window();
    QTimer::singleShot(0, [callerWindow] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->isModal()) {
                // An MDI child is not a top-level widget, so window() climbs from it to the
                // top-level one that holds it. The modal form must have that as its parent to
                // stand above the whole frame.
                EXPECT_EQ(top->parentWidget(), callerWindow->window());
                top->findChild<QPushButton *>(QString::fromLatin1(demo::kCancel))->click();
            }
        }
    });
    EXPECT_EQ(list->callProcedure(QStringLiteral("UpdateDemo"), ui::RequestCode::Insert),
              ui::ResponseCode::Cancelled);
    // The caller and the form it called go by the same name. Once the form has ended, the caller's
    // name must still be the current one, so ending a window may take away only one entry of that
    // name.
    EXPECT_EQ(errors->procedureName(), QStringLiteral("UpdateDemo"));
    EXPECT_EQ(f.mdiArea()->subWindowList().size(), 1);
}

// What a called procedure is handed is exactly what its caller gave with that
// call: a start from the menu, a call that hands nothing (also a blank query)
// and a call the called procedure makes in turn get nothing.
TEST_F(FrameTest, CalledProcedureReceivesWhatItsCallerHandedAndAMenuStartNothing)
{
    // A type known only to this test, which shows that a handed value can be of a type the
    // platform has never seen.
    struct CardChoice
    {
        QString owner;
        int year = 0;
    };
    struct Received
    {
        QString name;
        QString query;
        bool hasValue = false;
        CardChoice card;
    };
    QList<Received> received;
    // Copies what a call carried, because the call is only a reference valid while the procedure
    // runs. valueAs() gives null when no CardChoice was handed, and an empty card is then stored,
    // so hasValue is what tells "nothing handed" from a card with empty fields.
    const auto record = [&received](const ui::ProcedureCall &call) {
        const CardChoice *card = call.handed.valueAs<CardChoice>();
        received.append({call.name, call.handed.query, call.handed.value.has_value(), card ? *card : CardChoice{}});
        return ui::ResponseCode::Completed;
    };
    registry.add(QStringLiteral("PrimiUpit"), ui::ProcedureKind::Report, ui::SessionUse::OwnSession, record);
    registry.add(QStringLiteral("PrimiPaProsledi"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [this, record](const ui::ProcedureCall &call) {
                     record(call);
                     return registry.call(QStringLiteral("PrimiUpit"), ui::RequestCode::None, call, call.caller);
                 });

    ui::Frame &f = openFrame();
    EXPECT_EQ(f.startProcedure(QStringLiteral("PrimiUpit")), ui::ResponseCode::Completed);
    f.startProcedure(QStringLiteral("UpdateDemo"));
    ui::WindowController *window = f.activeController();
    ASSERT_TRUE(window);
    // Hands a query and a value together. The query ends in a blank and is compared with that
    // blank further down, so a query with content has to arrive untrimmed.
    EXPECT_EQ(window->callProcedure(QStringLiteral("PrimiUpit"),
                                    {.query = QStringLiteral("VLA:MESTO = 'Novi Sad' "),
                                     .value = CardChoice{QStringLiteral("0017"), 2026}}),
              ui::ResponseCode::Completed);
    EXPECT_EQ(window->callProcedure(QStringLiteral("PrimiUpit"), ui::RequestCode::View), ui::ResponseCode::Completed);
    // A query of blanks only counts as none: record 3 must come out with an empty query.
    EXPECT_EQ(window->callProcedure(QStringLiteral("PrimiUpit"), {.query = QStringLiteral("   ")}),
              ui::ResponseCode::Completed);
    EXPECT_EQ(window->callProcedure(QStringLiteral("PrimiPaProsledi"), {.query = QStringLiteral("GRL:POL = 'Z'")}),
              ui::ResponseCode::Completed);

    // Six records in the order of the calls: 0 the menu start, 1 the query with its card, 2 the
    // bare View request, 3 the blank query, 4 the outer procedure and 5 the one it called in turn.
    // The later checks index into this order, so a new call among those above shifts them.
    ASSERT_EQ(received.size(), 6);
    EXPECT_EQ(received[0].name, QStringLiteral("PrimiUpit"));
    EXPECT_TRUE(received[0].query.isEmpty());
    EXPECT_FALSE(received[0].hasValue);
    EXPECT_EQ(received[1].query, QStringLiteral("VLA:MESTO = 'Novi Sad' "));
    EXPECT_TRUE(received[1].hasValue);
    EXPECT_EQ(received[1].card.owner, QStringLiteral("0017"));
    EXPECT_EQ(received[1].card.year, 2026);
    for (int i : {2, 3}) {
        EXPECT_TRUE(received[i].query.isEmpty()) << i;
        EXPECT_FALSE(received[i].hasValue) << i;
    }
    EXPECT_EQ(received[4].name, QStringLiteral("PrimiPaProsledi"));
    EXPECT_EQ(received[4].query, QStringLiteral("GRL:POL = 'Z'"));
    EXPECT_EQ(received[5].name, QStringLiteral("PrimiUpit"));
    EXPECT_TRUE(received[5].query.isEmpty());
    EXPECT_FALSE(received[5].hasValue);
}

// A called procedure answers a value beside its response to the caller that
// asks for one: the last value it gave counts, a cancelled call still carries
// what was given, a plain call gives no place to answer in, and a procedure it
// calls in turn answers into nothing of its caller's.
TEST_F(FrameTest, CalledProcedureAnswersItsCallerAValue)
{
    // Answers twice to show that the later value replaces the earlier: 2025 is given first and
    // 2026 is what the caller reads. With a Delete request it gives the same values but responds
    // Cancelled.
    registry.add(QStringLiteral("DajGodinu"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     call.answer(2025);
                     call.answer(2026);
                     return call.request == ui::RequestCode::Delete ? ui::ResponseCode::Cancelled
                                                                    : ui::ResponseCode::Completed;
                 });
    // Starts out true, so only a run of Ispitaj that finds no place for an answer can turn it
    // false.
    bool innerHadPlace = true;
    registry.add(QStringLiteral("DajPaProsledi"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     const ui::ResponseCode inner = registry.call(QStringLiteral("Ispitaj"), ui::RequestCode::None, call, call.caller);
                     // Given after the inner call, so this text would replace a wrongly passed
                     // "unutrasnji" in any case. It is innerHadPlace, not the final text, that
                     // shows the two answers are kept apart.
                     call.answer(QStringLiteral("spoljni"));
                     return inner;
                 });
    registry.add(QStringLiteral("Ispitaj"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     innerHadPlace = call.handed.answer != nullptr;
                     call.answer(QStringLiteral("unutrasnji"));
                     return ui::ResponseCode::Completed;
                 });

    ui::Frame &f = openFrame();
    f.startProcedure(QStringLiteral("UpdateDemo"));
    ui::WindowController *window = f.activeController();
    ASSERT_TRUE(window);
    const ui::ProcedureResult year = window->callForAnswer(QStringLiteral("DajGodinu"));
    EXPECT_TRUE(year.completed());
    // Asserted before it is dereferenced: valueAs() gives null when there is no value of the
    // requested type.
    ASSERT_TRUE(year.valueAs<int>());
    EXPECT_EQ(*year.valueAs<int>(), 2026);
    const ui::ProcedureResult cancelled = window->callForAnswer(QStringLiteral("DajGodinu"), ui::RequestCode::Delete);
    EXPECT_FALSE(cancelled.completed());
    EXPECT_TRUE(cancelled.valueAs<int>());
    // The same procedure still calls answer() twice here, but the caller offers no place for a
    // value. Both must pass without effect and the response must come back as usual.
    EXPECT_EQ(window->callProcedure(QStringLiteral("DajGodinu")), ui::ResponseCode::Completed);

    const ui::ProcedureResult outer = window->callForAnswer(QStringLiteral("DajPaProsledi"));
    EXPECT_FALSE(innerHadPlace);
    ASSERT_TRUE(outer.valueAs<QString>());
    EXPECT_EQ(*outer.valueAs<QString>(), QStringLiteral("spoljni"));
    // A name that is not registered leaves the value empty, so a caller can test has_value()
    // without first looking at the response.
    EXPECT_FALSE(window->callForAnswer(QStringLiteral("NemaTakve")).value.has_value());
}

TEST_F(FrameTest, WindowPlacementSurvivesRestart)
{
    {
        ui::Frame &f = openFrame();
        // A maximised window has to be brought back to normal first, or the geometry set next
        // would not be the one it is shown with and stores.
        f.showNormal();   // the first start opened it maximised
        f.setGeometry(40, 50, 720, 510);
        f.startProcedure(QStringLiteral("UpdateDemo"));
        QMdiSubWindow *child = onlyWindow(f);
        ASSERT_TRUE(child);
        // Differs from where the window opened by itself, so finding these numbers again after the
        // restart can only come from the stored placement.
        child->setGeometry(30, 25, 420, 380);
        ASSERT_TRUE(f.close());
        // Destroys the first frame before the second is made. The inner block ends the life of the
        // reference f with it, so nothing below can reach the old frame.
        frame.reset();
    }
    // Reads the file through an object of its own, which proves that the values were written to
    // disk and are not just held by the running program. A window's section is named after its
    // procedure, the frame's is "Main".
    core::IniFile written(iniPath());
    ASSERT_TRUE(written.load());
    EXPECT_EQ(written.intValue(QStringLiteral("UpdateDemo"), QStringLiteral("Width")), 420);
    EXPECT_EQ(written.intValue(QStringLiteral("Main"), QStringLiteral("Width")), 720);

    openIni(); // the next start
    ui::Frame &f = openFrame();
    EXPECT_EQ(f.size(), QSize(720, 510));
    f.startProcedure(QStringLiteral("UpdateDemo"));
    QMdiSubWindow *child = onlyWindow(f);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->geometry(), QRect(30, 25, 420, 380));
}

TEST_F(FrameTest, OpensMaximisedFirstAndCtrlF4ClosesAWindowInIt)
{
    ui::Frame &f = openFrame();
    EXPECT_TRUE(f.isMaximized());
    f.startProcedure(QStringLiteral("UpdateDemo"));
    QMdiSubWindow *child = onlyWindow(f);
    ASSERT_TRUE(child);
    QWidget *focus = QApplication::focusWidget();
    // The key goes to the focused widget, so the focus must lie inside the child; otherwise the
    // test would press Ctrl+F4 somewhere else.
    ASSERT_TRUE(focus && child->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_F4, Qt::ControlModifier);
    QApplication::processEvents();
    // processEvents() does not carry out deleteLater() requests, so they are sent explicitly;
    // without this the closed sub-window could still be in the list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.mdiArea()->subWindowList().isEmpty());
}

// A parameter window: an entry, OK and, as declared, a Cancel that ends it
// cancelled (enabled or, while it works, not) or none at all.
class ParameterWindow : public ui::WindowController
{
public:
    // Disabled and None are separate cases: a switched-off Cancel keeps Esc from closing the
    // window, while without a Cancel the close box takes Esc.
    enum class Cancel { Enabled, Disabled, None };
    ParameterWindow(const ui::ProcedureCall &call, Cancel cancel)
        : WindowController(call), m_cancelKind(cancel)
    {
    }
    int cancelPresses = 0;

protected:
    int startup() override
    {
        auto *content = new QWidget;
        content->setWindowTitle(QStringLiteral("OD DATUMA - DO DATUMA"));
        auto *layout = new QVBoxLayout(content);
        // The entry is what the Esc test focuses and types into, so the key starts from a field
        // and not from a button.
        layout->addWidget(new QLineEdit(content));
        auto *ok = new QPushButton(QStringLiteral("&OK"), content);
        layout->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, [this] { finish(ui::ResponseCode::Completed); });
        if (m_cancelKind != Cancel::None) {
            auto *cancel = new QPushButton(QStringLiteral("&Cancel"), content);
            layout->addWidget(cancel);
            cancel->setEnabled(m_cancelKind == Cancel::Enabled);
            // Counts the presses apart from the answer, because the close box also answers
            // Cancelled and the response alone would not tell the two ways out from each other.
            connect(cancel, &QPushButton::clicked, this, [this] { ++cancelPresses; });
            finishOn(cancel, ui::ResponseCode::Cancelled);
        }
        setWidget(content);
        return 0;
    }

private:
    Cancel m_cancelKind;
};

// Esc in a parameter window, started from the menu into the frame's area or
// called by another window, answers as its Cancel (its close box where it
// has none); while its Cancel is disabled the window stays.
TEST_F(FrameTest, EscIsAParameterWindowsCancelInTheFrameAndCalled)
{
    using Cancel = ParameterWindow::Cancel;
    // Each row gives how the window is opened, its kind of Cancel, and what Esc must do. With
    // Cancel disabled, for example, the window stays (closes is false) and the button is not
    // pressed (presses is 0).
    const struct
    {
        const char *name;
        bool called;
        Cancel cancel;
        bool closes;
        int presses;
    } cases[] = {
        {"from the menu, with Cancel", false, Cancel::Enabled, true, 1},
        {"from the menu, without Cancel", false, Cancel::None, true, 0},
        {"from the menu, Cancel disabled", false, Cancel::Disabled, false, 0},
        {"called, with Cancel", true, Cancel::Enabled, true, 1},
    };
    ParameterWindow *window = nullptr;
    Cancel cancel = Cancel::Enabled;
    // Registered once for all rows, since the registry refuses a second procedure of the same
    // name. The lambda holds references, so each row sets cancel before the start and finds the
    // new controller in window after it.
    registry.add(QStringLiteral("OdDoDatuma"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [&window, &cancel](const ui::ProcedureCall &call) {
                     window = new ParameterWindow(call, cancel);
                     return window->execute();
                 });
    ui::Frame &f = openFrame();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        window = nullptr;
        cancel = c.cancel;
        bool closed = false;
        // No row expects -1, so a row whose Esc step never ran fails instead of passing on a
        // default.
        int presses = -1;
        ui::ResponseCode answer = ui::ResponseCode::None;
        // Shared by both ways of opening: called directly for a window in the area, and from the
        // timer for a modal one. A failed assertion leaves only this lambda, and the row's checks
        // after it then report the miss.
        const auto pressEsc = [&] {
            ASSERT_TRUE(window);
            // Turns null by itself when the widget is deleted, so a window that is already gone
            // can be told from one merely hidden, and neither is touched through a dangling
            // pointer.
            const QPointer<QWidget> shown = window->window();
            QObject::connect(window, &ui::WindowController::finished, [&answer](ui::ResponseCode r) { answer = r; });
            ParameterWindow *w = window;
            // Focus is given only within the active window, so the window is activated before its
            // entry takes the focus.
            QApplication::setActiveWindow(shown->window());
            auto *entry = w->widget()->findChild<QLineEdit *>();
            entry->setFocus();
            QTest::keyClick(entry, Qt::Key_Escape);
            QApplication::processEvents();
            closed = !shown || !shown->isVisible();
            // A closed window may have taken its controller with it, so the counter is read only
            // while the window still stands.
            presses = closed ? c.presses : w->cancelPresses;
            // Ends the window that Esc left open. Otherwise the wait for an empty area would run
            // into its limit, and a called window would never return to its caller.
            if (!closed)
                shown->close();
        };
        if (c.called) {
            ui::ProcedureCall caller;
            caller.name = QStringLiteral("BrowseDemo");
            caller.frame = &f;
            QTimer::singleShot(0, pressEsc);
            EXPECT_EQ(registry.call(QStringLiteral("OdDoDatuma"), ui::RequestCode::None, caller, &f),
                      ui::ResponseCode::Cancelled);
        } else {
            f.startProcedure(QStringLiteral("OdDoDatuma"));
            ASSERT_TRUE(onlyWindow(f));
            pressEsc();
            ASSERT_TRUE(QTest::qWaitFor([&] { return f.mdiArea()->subWindowList().isEmpty(); }, 120000));
        }
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(presses, c.presses);
        // A window that stayed open was closed by the test itself, so its answer says nothing
        // about Esc and is not compared.
        if (c.closes) {
            EXPECT_EQ(answer, ui::ResponseCode::Cancelled);
        }
    }
}

// A window of which the frame holds one at a time: chosen again from the menu
// while it is open, it comes to the front and no second one opens; once it
// has closed, the menu opens it again. Other windows open as often as chosen.
TEST_F(FrameTest, AOneAtATimeWindowChosenAgainComesToTheFront)
{
    registry.add(QStringLiteral("PreuzmiKljuceve"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     auto *w = new ParameterWindow(call, ParameterWindow::Cancel::Enabled);
                     // Set before execute(), so that the rule is already known when the window is
                     // about to open.
                     w->setOneAtATime(true);
                     return w->execute();
                 });
    registry.add(QStringLiteral("OdDoDatuma"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     return (new ParameterWindow(call, ParameterWindow::Cancel::Enabled))->execute();
                 });
    ui::Frame &f = openFrame();
    // Sub-windows carry the procedure name with "Window" added as their object name. Each match
    // adds 1, and only visible ones count, so a window still in the list but already closed is not
    // taken for an open one.
    const auto count = [&f](const QString &name) {
        int n = 0;
        for (QMdiSubWindow *w : f.mdiArea()->subWindowList())
            n += w->objectName() == name + QStringLiteral("Window") && w->isVisible();
        return n;
    };
    f.startProcedure(QStringLiteral("PreuzmiKljuceve"));
    // Opened second to take the front place, so that the next choice of PreuzmiKljuceve has a
    // window to come forward over.
    f.startProcedure(QStringLiteral("OdDoDatuma"));
    EXPECT_EQ(f.mdiArea()->activeSubWindow()->objectName(), QStringLiteral("OdDoDatumaWindow"));
    // The repeated start answers Cancelled although the open window comes to the front: no new
    // window ran, so there is nothing to complete.
    EXPECT_EQ(f.startProcedure(QStringLiteral("PreuzmiKljuceve")), ui::ResponseCode::Cancelled);
    EXPECT_EQ(count(QStringLiteral("PreuzmiKljuceve")), 1);
    ASSERT_TRUE(f.mdiArea()->activeSubWindow());
    EXPECT_EQ(f.mdiArea()->activeSubWindow()->objectName(), QStringLiteral("PreuzmiKljuceveWindow"));
    f.startProcedure(QStringLiteral("OdDoDatuma"));
    EXPECT_EQ(count(QStringLiteral("OdDoDatuma")), 2);

    f.mdiArea()->closeAllSubWindows();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.mdiArea()->subWindowList().isEmpty(); }, 120000));
    // The open window must be forgotten once it has closed; if it were not, this start would be
    // turned away and the count would be 0.
    f.startProcedure(QStringLiteral("PreuzmiKljuceve"));
    EXPECT_EQ(count(QStringLiteral("PreuzmiKljuceve")), 1);
}

TEST_F(FrameTest, WindowStoredOffTheAreaOpensInsideIt)
{
    // Written before the frame opens, as if left by an earlier run on a larger screen. The
    // position lies far outside the area, while 400 by 360 is a size that can fit in it.
    ini->update(QStringLiteral("UpdateDemo"), QStringLiteral("XPos"), 5000);
    ini->update(QStringLiteral("UpdateDemo"), QStringLiteral("YPos"), 4000);
    ini->update(QStringLiteral("UpdateDemo"), QStringLiteral("Width"), 400);
    ini->update(QStringLiteral("UpdateDemo"), QStringLiteral("Height"), 360);
    ui::Frame &f = openFrame();
    f.startProcedure(QStringLiteral("UpdateDemo"));
    QMdiSubWindow *child = onlyWindow(f);
    ASSERT_TRUE(child);
    // Containing the whole rectangle is stricter than overlapping: a window with only its title
    // bar in view would fail. The position is printed to show where it went.
    EXPECT_TRUE(f.mdiArea()->viewport()->rect().contains(child->geometry()))
        << child->geometry().x() << "," << child->geometry().y();
}

TEST_F(FrameTest, ClosingIsRefusedWhileProcessWindowRuns)
{
    ui::Frame &f = openFrame();
    f.startProcedure(QStringLiteral("SetDemoObrada"));
    // The process window is looked for among the top-level widgets because it is not a child of
    // the MDI area. The running state is part of the search, so an idle window of the same type is
    // passed over.
    auto *process = [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *w = qobject_cast<ui::ProcessWindow *>(top); w && w->isRunning())
                return w;
        }
        // The cast gives both returns the same type, which a lambda with a deduced return type
        // requires; a bare nullptr would not compile.
        return static_cast<ui::ProcessWindow *>(nullptr);
    }();
    ASSERT_TRUE(process);
    EXPECT_EQ(state->runningReports(), 1);

    // Puts a window into the area before the refused close, so the count below can show that the
    // refusal comes before the frame starts closing its children.
    f.startProcedure(QStringLiteral("UpdateDemo"));
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(state->closeRequested());
    EXPECT_EQ(f.mdiArea()->subWindowList().size(), 1); // nothing was closed

    // The refusal lasts only while a report is counted as running. Once the count is back at 0,
    // the same close() must succeed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->runningReports() == 0; }, 120000));
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(f.mdiArea()->subWindowList().isEmpty() || !f.isVisible());
}

TEST_F(FrameTest, NavigationButtonsActOnTheActiveWindow)
{
    ui::Frame &f = openFrame();
    f.startProcedure(QStringLiteral("UpdateDemo"));
    ui::WindowController *controller = f.activeController();
    ASSERT_TRUE(controller);
    int inserts = 0;
    // The handler belongs to the window's own dispatcher, not to the frame's button. The button
    // only reflects the active window: it is enabled by what that window handles and passes the
    // press on to it.
    controller->toolbar().setHandler(ui::ToolbarAction::Insert, [&inserts] { ++inserts; });

    QAction *insert = nullptr;
    for (QAction *action : f.toolBar()->actions()) {
        // The action is found by its tip, the same text the frame takes for the button, so the
        // test does not depend on the button's place on the bar.
        if (action->toolTip() == ui::toolbarTip(ui::ToolbarAction::Insert))
            insert = action;
    }
    ASSERT_TRUE(insert);
    EXPECT_TRUE(insert->isEnabled());
    insert->trigger();
    EXPECT_EQ(inserts, 1);
    // Switching the action off at the window must reach the frame's button at once, without the
    // window being activated again.
    controller->toolbar().setEnabled(ui::ToolbarAction::Insert, false);
    EXPECT_FALSE(insert->isEnabled());
}

TEST_F(FrameTest, EditMenuWorksOnTheFocusedEntry)
{
    ui::Frame &f = openFrame();
    f.startProcedure(QStringLiteral("UpdateDemo"));
    auto *code = f.findChild<QLineEdit *>(QString::fromLatin1(demo::kCode));
    auto *name = f.findChild<QLineEdit *>(QString::fromLatin1(demo::kName));
    ASSERT_TRUE(code && name);
    code->setFocus();
    code->selectAll();
    // Triggering the action directly leaves the focus in the entry, and the focused entry is the
    // one the Edit menu works on.
    f.action(QStringLiteral("&Copy"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("00042"));
    name->setFocus();
    // With everything selected, Paste replaces the entry's content. Without this the code would be
    // inserted into the old name and the comparison would fail.
    name->selectAll();
    f.action(QStringLiteral("&Paste"))->trigger();
    EXPECT_EQ(name->text(), QStringLiteral("00042"));
}

} // namespace

namespace {

// The darkest opaque pixel of an icon drawn at the toolbar's size: a button
// that works is drawn with dark lines, a switched-off one pale.
int darkestPixel(const QIcon &icon, QIcon::Mode mode)
{
    // A device pixel ratio of 1.0 keeps the drawing at the requested size on a high-density screen
    // too. ARGB32 stores colours not multiplied by their alpha, so lightness and opacity can be
    // judged apart.
    const QImage image = icon.pixmap(QSize(24, 24), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
    // Starts at white, so an icon without a sufficiently opaque pixel counts as 255 and fails the
    // test for dark lines.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Leaves out the faint pixels of smoothed edges, whose colour says little about how
            // the line looks.
            if (c.alpha() >= 160)
                darkest = std::min(darkest, c.lightness());
        }
    return darkest;
}

} // namespace

// Every navigation button that works looks it: its enabled drawing has dark
// lines, and its switched-off drawing is paler than that.
TEST_F(FrameTest, EachNavigationButtonLooksEnabledWhenItWorks)
{
    // Runs over the numeric values of the enum, so an action added within the count is covered
    // here without a change to the test.
    for (int a = 0; a < ui::kToolbarActionCount; ++a) {
        const auto action = ui::ToolbarAction(a);
        SCOPED_TRACE(ui::toolbarTip(action).toStdString());
        const QIcon icon = ui::navigationIcon(action, QApplication::style());
        const int enabled = darkestPixel(icon, QIcon::Normal);
        EXPECT_LT(enabled, 110);
        // Asks for a clear gap and not just a difference: lines of lightness 60 when enabled need
        // a disabled drawing whose darkest pixel is above 100.
        EXPECT_LT(enabled + 40, darkestPixel(icon, QIcon::Disabled));
    }
}
