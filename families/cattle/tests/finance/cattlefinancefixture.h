#pragma once
// A cattle program's finance windows on each engine: the program's finance
// procedures registered with a stand-in for the period dialog (it answers at
// once, so the period asked is the one the test set), a fixed clock, the
// windows' own session and the messages they show. P names the program's
// engine test (Engine), its name (name) and its finance procedures
// (registerFinance); a test's fixture derives from this one, opens the tables
// it uses and stores its rows after SetUp.

#include "common/finance/tests/financewindowsfixture.h"

#include "platform/ui/procedureregistry.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace cattlefinancetest {

template<class P>
class FinanceFixture : public financetest::FinanceWindowsFixture<typename P::Engine>
{
protected:
    using Engine = typename P::Engine;

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        this->openFinanceWindows(P::name, &P::registerFinance, {u"OdrediPeriod"_s});
        if (this->HasFatalFailure())
            return;
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        program.add(u"OdrediPeriod"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                    [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    }

    void TearDown() override
    {
        this->closeFinanceWindows();
        Engine::TearDown();
    }
};

} // namespace cattlefinancetest
