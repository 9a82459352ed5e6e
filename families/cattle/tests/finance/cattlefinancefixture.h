#pragma once
// A cattle program's finance windows on each engine: the program's finance
// procedures registered with a stand-in for the period dialog (it answers at
// once, so the period asked is the one the test set), a fixed clock, the
// windows' own session and the messages they show. P names the program's
// engine test (Engine), its name (name) and its finance procedures
// (registerFinance); a test's fixture derives from this one, opens the tables
// it uses and stores its rows after SetUp.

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

namespace cattlefinancetest {

template<class P>
class FinanceFixture : public P::Engine
{
protected:
    using Engine = typename P::Engine;

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        windows = this->newSession();
        ASSERT_TRUE(windows->connect());
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(P::name);
        ini = std::make_unique<ui::IniManager>(this->folder.filePath(P::name + u".INI"_s));
        messages = std::make_unique<ui::MessageRecorder>(1);
        ui::ProcedureRegistry mine;
        P::registerFinance(mine);
        m_names = mine.names();
        m_names << u"OdrediPeriod"_s;
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        for (const QString &n : m_names)
            program.remove(n);
        P::registerFinance(program);
        program.add(u"OdrediPeriod"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                    [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    }

    void TearDown() override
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
        Engine::TearDown();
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

    QStringList messageTexts() const
    {
        QStringList out;
        for (const ui::MessageRequest &m : messages->messages())
            out << m.text;
        return out;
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

} // namespace cattlefinancetest
