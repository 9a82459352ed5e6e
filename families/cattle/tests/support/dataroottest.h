#pragma once
// A cattle program's test on each engine whose data root is the test's
// folder (the files a run writes stay in it), with the program's state and
// every message answered by its first button. `Engine` is the program's
// engine test; a fixture writes its own rows and settings in `seed()`, after
// the state and the messages are made.

#include "tools/testmain/dataroothere.h"
#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

#include <optional>
#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <memory>

namespace cattletest {

template<class Engine>
class DataRootTest : public Engine
{
protected:
    void SetUp() override
    {
        Engine::SetUp();
        if (Engine::IsSkipped() || Engine::HasFatalFailure())
            return;
        dataRoot.emplace(this->folder.path());
        state = std::make_unique<ui::AppState>();
        messages = std::make_unique<ui::MessageRecorder>(1);
        seed();
    }

    void TearDown() override
    {
        messages.reset();
        state.reset();
        dataRoot.reset();
        Engine::TearDown();
    }

    virtual void seed() {}

    static qint32 day(int y, int m, int d) { return core::dayNumber(y, m, d); }

    std::unique_ptr<ui::AppState> state;
    std::optional<herdbooktest::DataRootHere> dataRoot;
    std::unique_ptr<ui::MessageRecorder> messages;
};

} // namespace cattletest
