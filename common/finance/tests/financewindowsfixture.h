#pragma once
// A program's finance windows in a test, over its engine test E: the
// windows' own session, a fixed clock (1 June 2024, 10:00), the process-wide
// managers (errors, the program's settings, its INI file, every message
// recorded and answered with the first button), and the program's finance
// procedures in the program's registry for the test's life, with the names
// of the stand-ins the test adds for the windows of other parts. A program's
// finance fixture derives from this one, opens the windows in its SetUp
// after E's, adds its stand-ins and rows, and closes them in its TearDown.

#include "platform/ui/tests/support/windowdriver.h"

#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTime>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace financetest {

template<class E>
class FinanceWindowsFixture : public E
{
protected:
    // Opens the windows of the program `program` (its name, also its INI
    // file's) with the procedures `registerAll` gives; the names `standIns`
    // are taken out of the program's registry with them, for the stand-ins
    // the test adds. A failure is fatal to the caller's SetUp.
    void openFinanceWindows(const QString &program, const std::function<void(ui::ProcedureRegistry &)> &registerAll,
                            const QStringList &standIns = {})
    {
        windows = this->newSession();
        ASSERT_TRUE(windows->connect());
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(program);
        ini = std::make_unique<ui::IniManager>(this->folder.filePath(program + QStringLiteral(".INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
        ui::ProcedureRegistry mine;
        registerAll(mine);
        m_names = mine.names();
        m_names << standIns;
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
        for (const QString &n : m_names)
            registry.remove(n);
        registerAll(registry);
    }

    // Takes the procedures and stand-ins out of the program's registry and
    // closes the managers, the clock and the windows' session.
    void closeFinanceWindows()
    {
        for (const QString &n : m_names)
            ui::ProcedureRegistry::program().remove(n);
        QApplication::processEvents();
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        clockGuard.reset();
        windows.reset();
    }

    // Runs procedure `name` with `request` from the windows' session and acts
    // once on its window W.
    template<class W>
    ui::ResponseCode run(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act,
                         const ui::ProcedureHandover &handed = {})
    {
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("Test");
        caller.session = windows;
        return uitest::callAndAct<W>(name, act, [&] {
            return ui::ProcedureRegistry::program().call(name, request, caller, nullptr, handed);
        });
    }

    // The texts of the messages shown so far, in order.
    QStringList messageTexts() const
    {
        return uitest::messageTexts(*messages);
    }

    // The working period from `from` to `to`.
    void setPeriod(qint32 from, qint32 to)
    {
        ui::Period period = state->period();
        period.from = from;
        period.to = to;
        state->setPeriod(period);
    }

    std::shared_ptr<data::Session> windows;
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;

private:
    QStringList m_names;
};

} // namespace financetest
