#pragma once
// What both cattle programs' code-list tests stand on: a session of the
// program on a fresh SQLite database in the test's folder, the process-wide
// managers under the program's name (the error manager, the application
// state, the program's INI file in the folder), every message box recorded
// and answered with its first button, and the registry and frame the windows
// call other procedures through, with recorded stand-ins of the procedures
// other parts own. P names the program's dictionary (dictionary()) and its
// name (name, e.g. "Krave"). The program's fixture derives from it, opens it
// in its SetUp (openWorld()) and adds its rows, procedures and frame.

#include "cattlecodelistentry.h"

#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace cattletest {

template<class P>
class CodeListWorld : public ::testing::Test
{
protected:
    // The session on organisation 1 of the test's folder, connected, and the
    // managers under the program's name (a failure is fatal to the caller
    // through ASSERT_NO_FATAL_FAILURE).
    void openWorld()
    {
        ASSERT_TRUE(folder.isValid());
        settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        settings.setOrganisation(1);
        settings.dataFolder = folder.path();
        settings.busyTimeoutMs = 2000;
        session = std::make_shared<data::Session>(P::dictionary(), settings);
        ASSERT_TRUE(session->connect());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(QString::fromLatin1(P::name));
        ini = std::make_unique<ui::IniManager>(folder.filePath(QString::fromLatin1(P::name) + QStringLiteral(".INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
    }

    // Each procedure of another part named in `names` stands in the registry,
    // in place of any of that name the program registered: called, it records
    // its name in `called` (with the place in the caller's MESTA buffer after
    // it, where there is one) and completes. Then the frame, `width` by
    // `height`, over the registry and the world's session.
    template<class MESTA, class Names>
    void standInForeign(const Names &names, int width, int height)
    {
        for (const char *name : names) {
            const QString n = QString::fromLatin1(name);
            registry.remove(n);
            registry.add(n, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                         [this, n](const ui::ProcedureCall &call) {
                             QString entry = n;
                             if (!call.session->template record<MESTA>().SH_MESTA.isEmpty())
                                 entry += QStringLiteral(" ") + call.session->template record<MESTA>().SH_MESTA;
                             called << entry;
                             return ui::ResponseCode::Completed;
                         });
        }
        registry.setSessionFactory([this](const QString &) { return session; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(width, height);
    }

    // The messages of the set-up forgotten: the tests see only their own.
    void forgetMessages()
    {
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
    }

    // Types into the form's entry by the prompt beside it and leaves it.
    static bool enter(ui::FormWindow &form, const QString &prompt, const QString &text)
    {
        return enterByPrompt(form, prompt, text);
    }

    // "caption: text" of every message so far.
    QStringList shown() const
    {
        QStringList list;
        for (const ui::MessageRequest &m : messages->messages())
            list << m.caption + QStringLiteral(": ") + m.text;
        return list;
    }

    QTemporaryDir folder;
    data::ConnectionSettings settings;
    std::shared_ptr<data::Session> session;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;   // the windows call other procedures through its registry
    QStringList called;                 // the other parts' procedures called, with what they work on
};

} // namespace cattletest
