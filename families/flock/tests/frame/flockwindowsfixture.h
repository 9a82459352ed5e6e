#pragma once
// A small-ruminant program's windows in a test, on each engine: the plumbing
// the family's window fixtures (the register's, the owners', the code
// lists') share, written once over the program's traits P: its engine test
// (Engine) and its name (P::name, which also names its INI file). The
// windows get a session of their own, the process-wide managers (errors,
// application state, INI file), a registry of the test's own whose
// procedures run on the windows' session, a frame they are called through,
// and every message answered and recorded.

#include "windowdriver.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace flockframetest {

template<class P>
class WindowsFixture : public P::Engine
{
protected:
    // Opens the windows' world after the engine's set-up: `registerProcedures`
    // fills the test's registry, the frame gets `width` x `height`, and
    // `prepareState` adds to the application state before anything reads it.
    void openWindows(const std::function<void(ui::ProcedureRegistry &)> &registerProcedures, int width, int height,
                     const std::function<void(ui::AppState &)> &prepareState = {})
    {
        windows = this->newSession();
        ASSERT_TRUE(windows->connect());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(P::name);
        if (prepareState)
            prepareState(*state);
        ini = std::make_unique<ui::IniManager>(this->folder.filePath(P::name + QStringLiteral(".INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
        registerProcedures(registry);
        registry.setSessionFactory([this](const QString &) { return windows; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(width, height);
    }

    // Closes what openWindows() opened, once the windows left have settled.
    void closeWindows()
    {
        uitest::settle();
        frame.reset();
        uitest::settle();
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        windows.reset();
    }

    // Calls the procedure `name` as the window `callerName` does, through the
    // frame, and acts once on its window W; the response.
    template<class W>
    ui::ResponseCode callAs(const QString &callerName, const QString &name, ui::RequestCode request,
                            const std::function<void(W &)> &act)
    {
        ui::ProcedureCall caller;
        caller.name = callerName;
        caller.session = windows;
        caller.frame = frame.get();
        return uitest::callAndAct<W>(name, act, [&] { return registry.call(name, request, caller, frame.get()); });
    }

    // Forgets the messages so far; from now on each is answered with button `answer`.
    void answerMessages(int answer = 1)
    {
        // One recorder at a time: the old one puts back what was before it.
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(answer);
    }

    // The texts of the messages shown so far.
    QStringList shownMessages() const
    {
        return uitest::messageTexts(*messages);
    }

    // The messages shown so far, each as "caption: text".
    QStringList shownWithCaptions() const
    {
        QStringList out;
        for (const ui::MessageRequest &m : messages->messages())
            out << m.caption + QStringLiteral(": ") + m.text;
        return out;
    }

    std::shared_ptr<data::Session> windows;   // the windows' session
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

} // namespace flockframetest
