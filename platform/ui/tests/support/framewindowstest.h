#pragma once
// A program's windows in a test on each engine, over the program's engine
// test `Engine` (a platform/data/tests/support DictionaryTest: its
// newSession() and its scratch `folder`): a session of the windows' own, the
// process-wide managers (errors, application state under the program's name,
// the program's INI file), every message answered and recorded, a registry of
// the test's own whose procedures run on the windows' session, and a frame
// they are called through. A fixture's SetUp:
//
//     Engine::SetUp();
//     if (this->IsSkipped() || this->HasFatalFailure())
//         return;
//     this->openManagers(QStringLiteral("Rudiv"));
//     if (this->HasFatalFailure())
//         return;
//     rudiv::registerOwnerProcedures(this->registry);
//     this->openFrame(1366, 768);
//
// and its TearDown closeWindows() before the engine's.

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

namespace uitest {

template<class Engine>
class FrameWindowsTest : public Engine
{
protected:
    // The windows' session connected; the managers made, the state under
    // `program` and the INI file "<program>.INI" of the test's folder; every
    // message answered with the first button.
    void openManagers(const QString &program)
    {
        windows = this->newSession();
        ASSERT_TRUE(windows->connect());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(program);
        ini = std::make_unique<ui::IniManager>(this->folder.filePath(program + QStringLiteral(".INI")));
        answerMessages();
    }

    // Every procedure registered so far runs on the windows' session, under a frame of that size.
    void openFrame(int width, int height)
    {
        registry.setSessionFactory([this](const QString &) { return windows; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(width, height);
    }

    // Closes what openManagers() and openFrame() opened, once the windows left have settled.
    void closeWindows()
    {
        settle();
        frame.reset();
        settle();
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
        return callAndAct<W>(name, act, [&] { return registry.call(name, request, caller, frame.get()); });
    }

    // Calls the procedure `name` as a list of the program does ("BrowseTest"),
    // acting on its window once it is open (left open, it is cancelled); the response.
    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request,
                                const std::function<void(ui::WindowController &)> &act = {})
    {
        return callAs<ui::WindowController>(QStringLiteral("BrowseTest"), name, request, act);
    }

    // Forgets the messages so far; from now on each is answered with button `answer`.
    void answerMessages(int answer = 1)
    {
        // One recorder at a time: the old one puts back what was before it.
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(answer);
    }

    // The texts of the messages shown so far.
    QStringList shownMessages() const { return messageTexts(*messages); }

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

} // namespace uitest
