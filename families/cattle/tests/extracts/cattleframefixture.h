#pragma once
// A cattle program's windows in a frame of their own, on each engine: the
// program's errors and state (its name and the settings a test gives, in
// order), a clock fixed where the test asks, its INI file, a session of the
// windows' own and a frame over the procedures the test registers; start()
// opens a window as the menu does. Engine is the program's engine test
// (its dictionary's tables under the test's names); a test's fixture derives
// from this one, calls openFrame() in its SetUp and stores its rows after it.
// The extract, request and e-report window tests of both programs use it;
// the first-calver tests take the program's state and session alone
// (openSession()).

#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/windowdriver.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

namespace cattletest {

template<class Engine>
class FrameFixture : public Engine
{
protected:
    using Settings = QList<std::pair<QString, QString>>;

    // Program `program` with `settings`, the clock at `now` when given, and
    // the frame over the procedures `addProcedures` registers.
    void openFrame(const QString &program, const Settings &settings, const std::optional<QDateTime> &now,
                   void (*addProcedures)(ui::ProcedureRegistry &))
    {
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(program);
        for (const auto &[name, value] : settings)
            state->setSetting(name, value);
        if (now) {
            clock = std::make_unique<core::FixedClock>(*now);
            clockGuard = std::make_unique<core::ClockOverride>(*clock);
        }
        ini = std::make_unique<ui::IniManager>(this->folder.filePath(program + QStringLiteral(".INI")));
        shared = std::shared_ptr<data::Session>(this->newSession().release());
        ASSERT_TRUE(shared->connect());
        addProcedures(registry);
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(1366, 768);
        frame->open();
    }

    // The program's errors and state with `settings` (its name left unset),
    // the period from `from` to `to` and the windows' session, without a frame.
    void openSession(const Settings &settings, qint32 from, qint32 to)
    {
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        for (const auto &[name, value] : settings)
            state->setSetting(name, value);
        ui::Period p = state->period();
        p.from = from;
        p.to = to;
        state->setPeriod(p);
        shared = std::shared_ptr<data::Session>(this->newSession().release());
        ASSERT_TRUE(shared->connect());
    }

    void TearDown() override
    {
        frame.reset();
        QApplication::processEvents();
        ui::MessageBox::setResponder({});
        shared.reset();
        ini.reset();
        clockGuard.reset();
        clock.reset();
        state.reset();
        errors.reset();
        Engine::TearDown();
    }

    // The list window procedure `name` left open in the frame, or null.
    ui::ListWindow *start(const QString &name)
    {
        ui::ProcedureCall c;
        c.name = name;
        c.session = shared;
        c.frame = frame.get();
        registry.find(name)->entry(c);
        return uitest::lastListInFrame(*frame);
    }

    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
    std::unique_ptr<ui::IniManager> ini;
    std::shared_ptr<data::Session> shared;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

} // namespace cattletest
