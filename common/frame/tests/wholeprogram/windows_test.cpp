// Every window the program registers, opened as a new user meets it on a
// 1366x768 screen over a small organisation database: each must lie inside the
// screen, show its OK, Cancel or Close, show every button and label text whole
// and keep its controls apart. The procedures are read from the registry, so a
// window added later is checked here without a new test. The sweep sees the
// same whatever the machine's load (WindowSweepTiming).

#include "programundertest.h"

#include "programwindows.h"
#include "windowsweep.h"

#include "platform/ui/procedureregistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using programtest::programUnderTest;

class EveryWindow : public ::testing::TestWithParam<uitest::RegisteredWindow>, protected uitest::ProgramWindows
{
protected:
    void SetUp() override
    {
        const programtest::ProgramUnderTest &program = programUnderTest();
        ASSERT_TRUE(openProgram(program.dictionary(), program.name, &programtest::registerAsMainDoes, program.addSampleRows));
    }
    void TearDown() override { closeProgram(); }
};

TEST_P(EveryWindow, FitsTheScreenAndShowsItsTextsWhole)
{
    bool opened = false;
    const QStringList found = uitest::sweepWindow(GetParam(), session, &opened);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    if (!opened)
        GTEST_SKIP() << "no window opened on this small fixture (the procedure ended at once)";
}

INSTANTIATE_TEST_SUITE_P(Program, EveryWindow,
                         ::testing::ValuesIn(uitest::registeredWindows(&programtest::registerAsMainDoes)),
                         uitest::windowTestName);

// A small window with a caption and one line of text.
void fillSweptWindow(QDialog &window, const QString &title)
{
    window.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Sačekajte..."), &window));
}

// Counts what a widget has drawn.
class SweptWindowPaints : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class WindowSweepTiming : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (const QString &name : std::as_const(added))
            ui::ProcedureRegistry::program().remove(name);
    }

    void add(const QString &name, ui::ProcedureEntry entry)
    {
        ui::ProcedureRegistry::program().remove(name);
        ASSERT_TRUE(ui::ProcedureRegistry::program().add(name, ui::ProcedureKind::Process,
                                                          ui::SessionUse::CallersSession, std::move(entry)));
        added << name;
    }

    // The titles of the windows the sweep looked at while `name` ran.
    static QStringList looked(const QString &name, ui::ResponseCode *answer = nullptr)
    {
        QStringList titles;
        const ui::ResponseCode r
            = uitest::callAndVisit(name, ui::RequestCode::None, nullptr, [&](QWidget *w) { titles << w->windowTitle(); });
        if (answer)
            *answer = r;
        return titles;
    }

    QStringList added;
};

// A run with a progress window of its own (shown, the events let in once
// while it works, hidden when the work ends) never waits for the user, so
// the sweep does not look at it: not on a quiet machine, and not when the
// work takes longer on a loaded one.
TEST_F(WindowSweepTiming, SeesTheSameWindowsHoweverLongTheWorkTakes)
{
    int workMs = 0;
    add(QStringLiteral("ProbniRad"), [&](const ui::ProcedureCall &) {
        QDialog window;
        fillSweptWindow(window, QStringLiteral("RAD U TOKU"));
        window.show();
        QThread::msleep(workMs);   // the work, longer on a loaded machine
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        window.hide();
        return ui::ResponseCode::Completed;
    });
    for (const int ms : {0, 40, 200}) {
        workMs = ms;
        ui::ResponseCode answer = ui::ResponseCode::None;
        EXPECT_EQ(looked(QStringLiteral("ProbniRad"), &answer), QStringList()) << ms << " ms of work";
        EXPECT_EQ(answer, ui::ResponseCode::Completed) << ms << " ms of work";
    }
}

TEST_F(WindowSweepTiming, LooksAtAWaitingWindowOnceItHasDrawnItsContent)
{
    // A window that waits for the user, slow to come up (its first paint
    // comes late, as on a loaded machine).
    SweptWindowPaints counter;
    int paintsSeen = -1;
    add(QStringLiteral("ProbniUpit"), [&](const ui::ProcedureCall &) {
        QDialog window;
        fillSweptWindow(window, QStringLiteral("PITANJE"));
        window.installEventFilter(&counter);
        return window.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
    });
    QStringList titles;
    const ui::ResponseCode r = uitest::callAndVisit(QStringLiteral("ProbniUpit"), ui::RequestCode::None, nullptr,
                                                    [&](QWidget *w) {
                                                        titles << w->windowTitle();
                                                        paintsSeen = counter.paints;
                                                    });
    EXPECT_EQ(titles, QStringList{QStringLiteral("PITANJE")});
    EXPECT_GT(paintsSeen, 0) << "looked at before it drew anything";
    // Looked at, it is closed as Esc would close it.
    EXPECT_EQ(r, ui::ResponseCode::Cancelled);
}

} // namespace
