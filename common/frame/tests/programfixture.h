#pragma once
// A program's shell of its own for each test: the process-wide managers on a
// scratch folder (also the data root), the program's profile, its procedures in
// a registry of the test's own, a fixed clock, and every message box answered
// and recorded. The frame opens without a database and without a version check
// unless a test installs them. A program's fixture names its profile and its
// procedures.

#include <optional>
#include "tools/testmain/dataroothere.h"
#include "common/frame/profile.h"
#include "common/frame/services.h"

#include "platform/core/clock.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A fixed clock whose random source answers `answer` and keeps the ranges it
// was asked for (a test installs it over the fixture's clock).
class DrawingClock : public core::FixedClock
{
public:
    explicit DrawingClock(const QDateTime &moment, int answer) : core::FixedClock(moment), m_answer(answer) {}
    qint32 random(qint32 low, qint32 high) override
    {
        drawn << qMakePair(int(low), int(high));
        return m_answer;
    }
    QList<QPair<int, int>> drawn;

private:
    int m_answer;
};

class ProgramFixture : public ::testing::Test
{
protected:
    virtual common::Profile programProfile() const = 0;
    virtual void registerProgram(ui::ProcedureRegistry &registry) const = 0;

    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        dataRoot.emplace(scratch.path());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        const common::Profile profile = programProfile();
        ini = std::make_unique<ui::IniManager>(scratch.filePath(profile.iniFileName));
        common::setProfile(profile);
        registerProgram(registry);
        common::services().useDatabase = false;
        common::services().versionDatabase = {};
        common::services().versionCheckFile = {};
        closeWindows();
    }

    void TearDown() override
    {
        closeWindows();
        // A window a test waited for and never saw must not be acted on in the
        // next test (its action would reach this test's fixture, gone by then).
        for (const QPointer<QTimer> &poll : pollers()) {
            if (poll)
                delete poll.data();
        }
        pollers().clear();
        common::resetServices();
        ini.reset();
        state.reset();
        errors.reset();
        dataRoot.reset();
    }

    // Closes what a test left open, so that the next starts clean.
    static void closeWindows()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                w->close();
        }
        QApplication::processEvents();
        // Closed windows go now: a window opened without a caller is owned by
        // the active window, and a closed one pending deletion would take it along.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void activate(QWidget *window)
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, 120000));
    }

    // Runs `act` on the window of procedure `name` as soon as it is open
    // (polled, so that it also finds a window opened in a nested loop).
    static void onWindow(const QString &name, std::function<void(QWidget *)> act)
    {
        auto *poll = new QTimer;
        pollers().append(poll);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [poll, name, act] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && w->objectName() == name + QStringLiteral("Window")) {
                    poll->stop();
                    poll->deleteLater();
                    act(w);
                    return;
                }
            }
        });
        poll->start();
    }

    static QList<QPointer<QTimer>> &pollers()
    {
        static QList<QPointer<QTimer>> waiting;
        return waiting;
    }

    // The texts of the messages shown so far.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const ui::MessageRequest &m : messages.messages())
            texts << m.text;
        return texts;
    }

    QTemporaryDir scratch;
    std::optional<herdbooktest::DataRootHere> dataRoot;
    core::FixedClock clock{QDateTime(QDate(2026, 12, 17), QTime(9, 5, 31))};
    core::ClockOverride clockOverride{clock};
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    ui::ProcedureRegistry registry;
    ui::MessageRecorder messages;
};
