#pragma once
// A small-ruminant program's tables on each engine with the program's state
// (its name) and the clock fixed where the test wants it, for the tests of
// the extracts' and breeders' lists and prints. Engine is the program's engine
// test; the program's fixture names the program and the time, and adds its
// settings and rows in addRows, which SetUp calls last.

#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <gtest/gtest.h>

#include <memory>

namespace flockextracttest {

template<class Engine>
class StateFixture : public Engine
{
protected:
    StateFixture(const QString &program, const QDateTime &now) : program(program), clock(now) {}

    void SetUp() override
    {
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setProgramName(program);
        addRows(*this->session);
    }
    // The program's settings and rows, in the test's own session.
    virtual void addRows(data::Session &s) = 0;
    void TearDown() override
    {
        state.reset();
        Engine::TearDown();
    }

    const QString program;
    core::FixedClock clock;
    core::ClockOverride clockGuard{clock};
    std::unique_ptr<ui::AppState> state;
};

} // namespace flockextracttest
