// A batch declared in one place: it runs once in its process window and tells
// how it ended (done with its counts, cancelled as incomplete, failed with the
// reason).

#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

class ProcessRunnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::MessageBox::setResponder([this](const ui::MessageRequest &m) {
            messages.append(m);
            return 1;
        });
    }
    void TearDown() override { ui::MessageBox::setResponder({}); }

    const ui::ProcessDeclaration returning{.procedure = QStringLiteral("VratiGrla"),
                                           .title = QStringLiteral("VRAĆANJE U TOKU..."),
                                           .caption = QStringLiteral("Vrati grla"),
                                           .doneText = QStringLiteral("Vraćeno je %1 grla, preskočeno %2.")};
    ui::AppState state;
    QList<ui::MessageRequest> messages;
};

TEST_F(ProcessRunnerTest, DoneTellsTheCountsAndCompletes)
{
    QString title;
    int calls = 0;
    const ui::ResponseCode response = ui::runProcess(returning, [&](ui::ProcessRun &run) {
        ++calls;
        title = run.window().windowTitle();
        run.setRange(4);
        for (int i = 0; i < 4; ++i) {
            run.count(i == 2 ? 1 : 0);
            run.step();
            // Letting events through does not start the work a second time.
            EXPECT_TRUE(run.keepGoing());
        }
        return data::Result();
    });
    EXPECT_EQ(response, ui::ResponseCode::Completed);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(title, QStringLiteral("VRAĆANJE U TOKU..."));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, QStringLiteral("Vraćeno je 3 grla, preskočeno 1."));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Vrati grla"));
    EXPECT_EQ(messages[0].icon, ui::MessageIcon::Information);
    EXPECT_EQ(state.runningReports(), 0);
}

TEST_F(ProcessRunnerTest, CancelPressedDuringTheWorkIsToldAsIncomplete)
{
    // Cancel is pressed while the work runs inside its one step: the press is
    // queued once the work has started, so a slow start cannot run ahead of it.
    const auto pressCancel = [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("processWindow") && top->isVisible())
                top->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    };
    qint64 done = 0;
    QElapsedTimer clock;
    clock.start();
    const ui::ResponseCode response = ui::runProcess(returning, [&](ui::ProcessRun &run) {
        // Only the cancel ends the work (the bound is for a broken test alone).
        while (clock.elapsed() < 600000) {
            if (!run.keepGoing())
                return run.stopped();
            QTest::qSleep(1);
            run.count(0);
            if (++done == 1)
                QTimer::singleShot(0, pressCancel);
        }
        return data::Result();
    });
    EXPECT_EQ(response, ui::ResponseCode::Cancelled);
    EXPECT_LT(clock.elapsed(), 600000);
    EXPECT_GT(done, 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, QStringLiteral("Obrada je prekinuta i nije završena."));
    EXPECT_EQ(messages[0].icon, ui::MessageIcon::Exclamation);
}

TEST_F(ProcessRunnerTest, FailureIsToldWithItsReason)
{
    const struct { QString failedText; QString reason; QString shown; } cases[] = {
        {QStringLiteral("Obrada nije uspela:"), QStringLiteral("disk je pun"), QStringLiteral("Obrada nije uspela: disk je pun")},
        {QStringLiteral("Greška pri upisu."), QString(), QStringLiteral("Greška pri upisu.")},
        {QString(), QStringLiteral("disk je pun"), QStringLiteral("disk je pun")},
    };
    for (const auto &c : cases) {
        messages.clear();
        ui::ProcessDeclaration process = returning;
        process.failedText = c.failedText;
        const ui::ResponseCode response = ui::runProcess(process, [&](ui::ProcessRun &run) {
            run.count(0, 5);   // counted before the failure: not shown as done
            return data::Result(data::Error(data::BackEndError, c.reason));
        });
        EXPECT_EQ(response, ui::ResponseCode::Cancelled);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].text, c.shown);
        EXPECT_EQ(messages[0].icon, ui::MessageIcon::Error);
    }
}

TEST_F(ProcessRunnerTest, AProcedureCanTellAFailureItsOwnWay)
{
    ui::ProcessDeclaration process = returning;
    process.failedMessage = [](const data::Result &r) { return QString::number(r.code()) + QStringLiteral("#A ") + r.text(); };
    process.failedIcon = ui::MessageIcon::Exclamation;
    const ui::ResponseCode response = ui::runProcess(process, [](ui::ProcessRun &) {
        return data::Result(data::Error(data::BackEndError, QStringLiteral("tabela je zaključana")));
    });
    EXPECT_EQ(response, ui::ResponseCode::Cancelled);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, QString::number(int(data::BackEndError)) + QStringLiteral("#A tabela je zaključana"));
    EXPECT_EQ(messages[0].icon, ui::MessageIcon::Exclamation);
}

TEST_F(ProcessRunnerTest, AnEmptyTextShowsNoMessage)
{
    ui::ProcessDeclaration quiet = returning;
    quiet.doneText.clear();
    EXPECT_EQ(ui::runProcess(quiet, [](ui::ProcessRun &) { return data::Result(); }), ui::ResponseCode::Completed);
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
