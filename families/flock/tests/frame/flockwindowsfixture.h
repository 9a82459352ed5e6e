#pragma once
// A small-ruminant program's windows in a test, on each engine: the plumbing
// the family's window fixtures (the register's, the owners', the code
// lists', the birth register's, the mating plans') share, over the program's
// traits P: its engine test (Engine) and its name (P::name, which also names
// its INI file). The windows' world is platform/ui's FrameWindowsTest: a
// session of their own, the process-wide managers (errors, application
// state, INI file), a registry of the test's own whose procedures run on the
// windows' session, a frame they are called through, and every message
// answered and recorded.

#include "platform/ui/tests/support/framewindowstest.h"

#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

#include <functional>

namespace flockframetest {

template<class P>
class WindowsFixture : public uitest::FrameWindowsTest<typename P::Engine>
{
protected:
    // Opens the windows' world after the engine's set-up: `registerProcedures`
    // fills the test's registry, the frame gets `width` x `height`, and
    // `prepareState` adds to the application state before anything reads it.
    void openWindows(const std::function<void(ui::ProcedureRegistry &)> &registerProcedures, int width, int height,
                     const std::function<void(ui::AppState &)> &prepareState = {})
    {
        this->openManagers(P::name);
        if (this->HasFatalFailure())
            return;
        if (prepareState)
            prepareState(*this->state);
        registerProcedures(this->registry);
        this->openFrame(width, height);
    }
};

} // namespace flockframetest
