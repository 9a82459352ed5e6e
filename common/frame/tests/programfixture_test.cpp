// The program fixture's waits for a window: a window of the frame's workspace
// is answered as well as a dialog of its own, once it has opened; two waits
// for one window answer two of them in order; a window waited for and never
// shown is named at the test's end, unless it was waited for if shown.

#include "probaprofile.h"
#include "programfixture.h"

#include "platform/ui/buttonrow.h"
#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"
#include "platform/ui/procedure.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A plain window with a text and OK.
class PlainTestWindow : public ui::WindowController
{
public:
    explicit PlainTestWindow(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::PlainWindow) {}

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"PROBNI PROZOR"_s);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(new QLabel(u"Probni prozor"_s, page));
        auto *ok = ui::acceptButton(u"&OK"_s, u"ok"_s, page);
        layout->addWidget(ok);
        setWidget(page);
        finishOn(ok, ui::ResponseCode::Completed);
        return 0;
    }
};

class WindowWaits : public ProgramFixture
{
protected:
    common::Profile programProfile() const override { return proba::profile(); }
    void registerProgram(ui::ProcedureRegistry &registry) const override
    {
        registry.add(u"ProbniProzor"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &call) { return (new PlainTestWindow(call))->execute(); });
    }

    ui::ResponseCode callWindow()
    {
        ui::ProcedureCall caller;
        caller.name = u"Caller"_s;
        return registry.call(u"ProbniProzor"_s, ui::RequestCode::None, caller, nullptr);
    }

    static ui::FrameDeclaration frameDeclaration()
    {
        ui::FrameDeclaration f;
        f.title = u"PROBA"_s;
        f.menu = {ui::submenu(u"&Ostalo"_s, {ui::menuItem(u"&Probni prozor"_s, u"ProbniProzor"_s)})};
        return f;
    }
};

// Started from the frame the window opens in its workspace and the start
// returns at once; the wait answers it there, open and with its controls set up.
TEST_F(WindowWaits, AWindowOfTheFramesWorkspaceIsAnsweredOnceOpen)
{
    ui::Frame frame(frameDeclaration(), registry);
    frame.show();
    bool inWorkspace = false;
    bool wasOpen = false;
    onWindow(u"ProbniProzor"_s, [&](QWidget *w) {
        inWorkspace = qobject_cast<QMdiSubWindow *>(w) && frame.mdiArea()->isAncestorOf(w);
        const ui::WindowController *controller = ui::WindowController::of(w->findChild<QPushButton *>(u"ok"_s));
        wasOpen = controller && controller->isOpen();
        w->findChild<QPushButton *>(u"ok"_s)->click();
    });
    registry.start(u"ProbniProzor"_s, &frame);
    ASSERT_TRUE(answerWindows());
    EXPECT_TRUE(inWorkspace);
    EXPECT_TRUE(wasOpen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.mdiArea()->subWindowList().isEmpty());

    // One open already is answered as well.
    registry.start(u"ProbniProzor"_s, &frame);
    ASSERT_EQ(frame.mdiArea()->subWindowList().size(), 1);
    QMdiSubWindow *open = frame.mdiArea()->subWindowList().first();
    QWidget *seen = nullptr;
    onWindow(u"ProbniProzor"_s, [&seen](QWidget *w) { seen = w; });
    ASSERT_TRUE(answerWindows());
    EXPECT_EQ(seen, open);
}

// Dialogs of their own, each running its own loop: two waits for one window
// answer the two windows shown, in the order they were asked.
TEST_F(WindowWaits, TwoWaitsAnswerTwoWindowsInOrder)
{
    QStringList seen;
    onWindow(u"ProbniProzor"_s, [&seen](QWidget *w) {
        seen << u"first"_s;
        w->findChild<QPushButton *>(u"ok"_s)->click();
    });
    onWindow(u"ProbniProzor"_s, [&seen](QWidget *w) {
        seen << u"second"_s;
        w->close();
    });
    EXPECT_EQ(callWindow(), ui::ResponseCode::Completed);
    EXPECT_EQ(seen, QStringList{u"first"_s});
    EXPECT_EQ(callWindow(), ui::ResponseCode::Cancelled);
    EXPECT_EQ(seen, (QStringList{u"first"_s, u"second"_s}));
}

// A window waited for that never showed is named when the watch ends; one
// waited for if shown is not, and a window shown after the end is left alone.
TEST_F(WindowWaits, AWindowNeverShownIsNamedAtTheEnd)
{
    bool acted = false;
    onWindow(u"ProbniProzor"_s, [&acted](QWidget *) { acted = true; });
    onWindowIfShown(u"DrugiProzor"_s, [&acted](QWidget *) { acted = true; });
    EXPECT_EQ(windowWatch().pending(), 1);
    EXPECT_EQ(windowWatch().stop(), QStringList{u"ProbniProzor"_s});

    onWindowIfShown(u"ProbniProzor"_s, [&acted](QWidget *) { acted = true; });
    windowWatch().stop();
    bool closed = false;
    onWindow(u"ProbniProzor"_s, [&closed](QWidget *w) {
        closed = true;
        w->close();
    });
    EXPECT_EQ(callWindow(), ui::ResponseCode::Cancelled);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(acted);
}

} // namespace
