#pragma once
// A test of Rudiv's windows on each engine: Rudiv's tables
// (rudivenginetest.h), a session of the windows', the process-wide managers
// under the program's name and its Rudiv.INI, every message answered and
// recorded, the procedures the test registers and a frame the windows call
// through. A fixture derives from it and, in its SetUp:
//
//     EngineTest::SetUp();
//     if (IsSkipped() || HasFatalFailure())
//         return;
//     openManagers();
//     if (HasFatalFailure())
//         return;
//     rudiv::registerOwnerProcedures(registry);
//     openFrame(1366, 768);

#include "konji/dictionary/tests/rudivenginetest.h"

#include "windowdriver.h"

#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace rudivtest {

class WindowsTest : public EngineTest
{
protected:
    // The windows' session connected, the managers made, every message answered with the first button.
    void openManagers()
    {
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(QStringLiteral("Rudiv"));
        ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Rudiv.INI")));
        answerMessages();
    }

    // Every procedure registered so far runs on the windows' session, under a frame of that size.
    void openFrame(int width, int height)
    {
        registry.setSessionFactory([this](const QString &) { return windows; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(width, height);
    }

    void TearDown() override
    {
        uitest::settle();
        frame.reset();
        uitest::settle();
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        windows.reset();
        EngineTest::TearDown();
    }

    // Calls a procedure as another window does, acting on its window once it
    // is open (left open, it is cancelled); the response.
    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request,
                                const std::function<void(ui::WindowController &)> &act = {})
    {
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("BrowseTest");
        caller.session = windows;
        caller.frame = frame.get();
        return uitest::callAndAct<ui::WindowController>(
            name, act, [&] { return registry.call(name, request, caller, frame.get()); });
    }

    // Forgets the messages so far; from now on each is answered with button `answer`.
    void answerMessages(int answer = 1)
    {
        // One recorder at a time: the old one puts back what was before it.
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(answer);
    }

    // "caption: text" of every message so far.
    QStringList shown() const
    {
        QStringList list;
        for (const ui::MessageRequest &m : messages->messages())
            list << m.caption + QStringLiteral(": ") + m.text;
        return list;
    }

    std::shared_ptr<data::Session> windows;   // the windows' session
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

} // namespace rudivtest
