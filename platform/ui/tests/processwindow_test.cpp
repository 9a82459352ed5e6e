/*
 * Exercises ui::ProcessWindow as callers use it: set a range, hand over a piece of work, then read
 * the outcome and the widgets. In run() the window calls a lambda again and again until it returns
 * false or the run is cancelled; in runOnWorker() the work is called once and reports through a
 * ProcessControl. Widgets are fetched by object name, so renaming one in the window breaks the
 * lookups here. The shared AppState counts running reports, and several tests check that the count
 * is back to zero once a run has returned.
 */
#include "platform/ui/appstate.h"
#include "platform/ui/processwindow.h"

#include "platform/core/clock.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// A new fixture is built for each test, so one test's running count cannot leak into the next. The
// windows are locals of the test bodies and are destroyed before the state.
class ProcessWindowTest : public ::testing::Test
{
protected:
    ui::AppState state;
};

TEST(ProcessWindowElapsed, FormatsHoursMinutesSeconds)
{
    // Hours are neither padded nor capped at one digit, while minutes and seconds take two: 3661
    // is 3600 + 60 + 1, giving 1:01:01. A negative span reads as zero.
    const struct { qint64 seconds; const char *text; } cases[] = {
        {0, "0:00:00"}, {59, "0:00:59"}, {60, "0:01:00"}, {3661, "1:01:01"},
        {36000, "10:00:00"}, {-5, "0:00:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::ProcessWindow::formatElapsed(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

TEST_F(ProcessWindowTest, ProcessingRecordsRunsToTheEndAndCountsWhileItRuns)
{
    ui::ProcessWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Processing Records"));
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("percentLabel"))->text(),
              QStringLiteral("0% Completed"));
    window.setRange(200);
    // Starts at a value no count can have, so a lambda that was never called is told apart from a
    // count of 0.
    int runningSeen = -1;
    const ui::ResponseCode response = window.run([&](ui::ProcessWindow &w) {
        runningSeen = state.runningReports();
        w.step();
        // The lambda moves one step per call, so it meets 50 exactly once, and 50 of 200 is 25%.
        // The 200th call returns false and ends the run.
        if (w.progress() == 50) {
            EXPECT_EQ(w.percentText(), QStringLiteral("25% Completed"));
        }
        return w.progress() < 200;
    });
    EXPECT_EQ(response, ui::ResponseCode::Completed);
    EXPECT_EQ(runningSeen, 1);
    EXPECT_EQ(state.runningReports(), 0);
    EXPECT_EQ(window.percentText(), QStringLiteral("100% Completed"));
    EXPECT_FALSE(window.isVisible());
}

// A procedure's own title ("Process PJAG") names the run, and the window may
// say "Processing Records" above its bar, which the default title says alone.
TEST_F(ProcessWindowTest, AWindowUnderATitleOfItsOwnMaySayProcessingRecordsAboveItsBar)
{
    ui::ProcessWindow plain;
    plain.setWindowTitle(QStringLiteral("OBRADA U TOKU..."));
    // The window is never shown here, so isVisible() would be false for every label; isVisibleTo()
    // asks whether the label would appear if the window did.
    EXPECT_FALSE(plain.findChild<QLabel *>(QStringLiteral("textLabel"))->isVisibleTo(&plain));

    ui::ProcessWindow titled;
    titled.setWindowTitle(QStringLiteral("Process PJAG"));
    titled.setRecordsText(true);
    const QLabel *text = titled.findChild<QLabel *>(QStringLiteral("textLabel"));
    EXPECT_TRUE(text->isVisibleTo(&titled));
    EXPECT_EQ(text->text(), QStringLiteral("Processing Records"));
    EXPECT_EQ(titled.findChild<QLabel *>(QStringLiteral("percentLabel"))->text(), QStringLiteral("0% Completed"));

    ui::ProcessWindow query(ui::ProcessWindow::Look::ExecutingQuery);
    query.setRecordsText(true);
    // The query look does not take on the records wording even when asked to.
    EXPECT_NE(query.findChild<QLabel *>(QStringLiteral("textLabel"))->text(), QStringLiteral("Processing Records"));
}

// Work in up to four parts: each bar below the first shows once it is given
// its size, they stand in their order, and the one percentage goes.
TEST_F(ProcessWindowTest, TheBarsBelowTheFirstShowOnceSizedAndStandInOrder)
{
    ui::ProcessWindow window;
    const char *names[] = {"progressBar", "secondProgressBar", "thirdProgressBar", "fourthProgressBar"};
    QProgressBar *bars[4] = {};
    for (int i = 0; i < 4; ++i) {
        bars[i] = window.findChild<QProgressBar *>(QString::fromLatin1(names[i]));
        ASSERT_NE(bars[i], nullptr) << names[i];
    }
    // A child counts as visible only while its window is shown, so this must come before the
    // visibility checks.
    window.show();
    EXPECT_TRUE(bars[0]->isVisible());
    EXPECT_FALSE(bars[1]->isVisible());
    EXPECT_FALSE(bars[2]->isVisible());
    EXPECT_FALSE(bars[3]->isVisible());
    window.setRange(10);
    window.setProgress(10);
    window.setSecondRange(4);
    window.setSecondProgress(1);
    window.setThirdRange(0);   // the third part's size is not known yet
    window.setThirdProgress(7);
    EXPECT_TRUE(bars[1]->isVisible());
    EXPECT_TRUE(bars[2]->isVisible());
    EXPECT_FALSE(bars[3]->isVisible());
    EXPECT_FALSE(window.findChild<QLabel *>(QStringLiteral("percentLabel"))->isVisible());
    // Positions are otherwise updated by a posted event, and no event loop runs here; without this
    // the tops compared below could be stale.
    window.layout()->activate();
    EXPECT_LT(bars[0]->geometry().top(), bars[1]->geometry().top());
    EXPECT_LT(bars[1]->geometry().top(), bars[2]->geometry().top());
    // Compares shares, since a bar's own maximum need not equal the range given. A maximum of 0
    // would make 0/0, which fails the check for the unsized third bar.
    const auto filled = [](const QProgressBar *bar) { return double(bar->value()) / bar->maximum(); };
    EXPECT_DOUBLE_EQ(filled(bars[0]), 1.0);
    EXPECT_DOUBLE_EQ(filled(bars[1]), 0.25);
    EXPECT_DOUBLE_EQ(filled(bars[2]), 0.0);
    // The progress of 7 set before the size was known is kept: 7 of 14 fills half.
    window.setThirdRange(14);
    EXPECT_DOUBLE_EQ(filled(bars[2]), 0.5);
    window.setFourthRange(3);
    window.setFourthProgress(3);
    EXPECT_TRUE(bars[3]->isVisible());
    window.layout()->activate();
    EXPECT_LT(bars[2]->geometry().top(), bars[3]->geometry().top());
    EXPECT_DOUBLE_EQ(filled(bars[3]), 1.0);
    window.close();
}

TEST_F(ProcessWindowTest, CancelStopsTheWorkBetweenSteps)
{
    ui::ProcessWindow window;
    window.setRange(1000000);
    int steps = 0;
    const ui::ResponseCode response = window.run([&](ui::ProcessWindow &w) {
        ++steps;
        w.step();
        // click() acts at once, inside the tenth call. That call still finishes and returns true,
        // yet no eleventh follows.
        if (steps == 10)
            w.findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
        return true;
    });
    EXPECT_EQ(response, ui::ResponseCode::Cancelled);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(state.runningReports(), 0);
}

TEST_F(ProcessWindowTest, StaysResponsiveBetweenSlices)
{
    // A long step function gives the event loop a turn every slice: a timer fires meanwhile.
    ui::ProcessWindow window;
    bool timerFired = false;
    QTimer::singleShot(0, [&timerFired] { timerFired = true; });
    QElapsedTimer clock;
    clock.start();
    // The sleep blocks this thread, so the timer can fire only between calls. The 5000 ms limit
    // turns a starved event loop into a failed check instead of an endless run.
    window.run([&](ui::ProcessWindow &) {
        QTest::qSleep(5);
        return !timerFired && clock.elapsed() < 5000;
    });
    EXPECT_TRUE(timerFired);
}

TEST_F(ProcessWindowTest, ExecutingQueryShowsTextAndElapsedTime)
{
    core::FixedClock fixed(QDateTime(QDate(2026, 12, 17), QTime(8, 0, 0)));
    // Declared after the clock it points to, so it is taken away first, and before the window, so
    // that the run's start and end are both read from the fixed clock.
    core::ClockOverride useFixed(fixed);
    ui::ProcessWindow window(ui::ProcessWindow::Look::ExecutingQuery);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Executing query..."));
    window.setRange(2);
    window.setText(QStringLiteral("Obrada u toku..."));
    const ui::ResponseCode response = window.run([&](ui::ProcessWindow &w) {
        // 3725 seconds is 3600 + 2 * 60 + 5, hence 1:02:05 below.
        fixed.setNow(fixed.now().addSecs(3725));
        w.step();
        w.refresh();
        EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("elapsedLabel"))->text(),
                  QStringLiteral("1:02:05"));
        // One step of two fills half the bar, whose scale here runs to 1000 whatever the range.
        EXPECT_EQ(w.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), 500);
        return false;
    });
    // Returning false means completed even at step 1 of 2; progress does not decide the response.
    EXPECT_EQ(response, ui::ResponseCode::Completed);
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("textLabel"))->text(),
              QStringLiteral("Obrada u toku..."));
}

TEST_F(ProcessWindowTest, WorkOnAWorkerReportsProgressAndHearsCancel)
{
    ui::ProcessWindow window(ui::ProcessWindow::Look::ExecutingQuery);
    EXPECT_EQ(window.runOnWorker([](ui::ProcessControl &control) {
                  control.setRange(4);
                  control.setText(QStringLiteral("Obrada u toku..."));
                  for (int i = 1; i <= 4; ++i)
                      control.setProgress(i);
                  return true;
              }),
              ui::ResponseCode::Completed);
    // What the worker reported last has reached the window by the time runOnWorker() returns.
    EXPECT_EQ(window.progress(), 4);
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("textLabel"))->text(),
              QStringLiteral("Obrada u toku..."));

    // Atomic because the worker sets it while the window's thread polls it.
    std::atomic<bool> started{false};
    // Fires from the event loop inside runOnWorker(), then waits until the work has begun, so the
    // cancel reaches running work and not a run yet to start.
    QTimer::singleShot(0, &window, [&] {
        while (!started)
            QThread::msleep(1);
        window.cancel();
    });
    EXPECT_EQ(window.runOnWorker([&started](ui::ProcessControl &control) {
                  started = true;
                  while (!control.isCancelled())
                      QThread::msleep(1);
                  // The work returns true after hearing the cancel, and the response is still
                  // Cancelled.
                  return true;
              }),
              ui::ResponseCode::Cancelled);
    EXPECT_EQ(state.runningReports(), 0);
}

TEST_F(ProcessWindowTest, WithoutCancelTheCloseButtonDoesNotStopTheWork)
{
    ui::ProcessWindow window;
    window.setCancellable(false);
    int steps = 0;
    // The close at step 3 is ignored, so the work goes on until the sixth call returns false.
    EXPECT_EQ(window.run([&](ui::ProcessWindow &w) {
                  if (++steps == 3)
                      w.close();
                  return steps < 6;
              }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(steps, 6);
}

} // namespace
