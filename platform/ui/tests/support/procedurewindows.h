#pragma once
// A program's procedures called as its windows call one another, in a test:
// the process-wide managers a window needs (settings, messages, the INI file),
// every message box recorded and answered, and the procedures a registration
// function gives put into the program's registry for the helper's life.
//
//     uitest::ProcedureWindows windows(folder.filePath(u"Goveda.INI"_s), &goveda::registerShowProcedures);
//     windows.call<ui::FormWindow>(u"UpdateZapisnik"_s, ui::RequestCode::Insert, session, [&](ui::FormWindow &f) { ... });
//     EXPECT_EQ(windows.texts(), ...);

#include "programprocedures.h"
#include "windowdriver.h"

#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace uitest {

class ProcedureWindows
{
public:
    ProcedureWindows(const QString &iniPath, const std::function<void(ui::ProcedureRegistry &)> &registerAll,
                     int answer = 1);
    ~ProcedureWindows();
    ProcedureWindows(const ProcedureWindows &) = delete;
    ProcedureWindows &operator=(const ProcedureWindows &) = delete;

    // Later message boxes answered with `answer` (1 = the first button).
    void setAnswer(int answer) { m_messages->setAnswer(answer); }
    // The texts of the message boxes shown, in order.
    QStringList texts() const;
    // The message boxes shown, in order (text, caption, icon, buttons).
    const QList<ui::MessageRequest> &messages() const { return m_messages->messages(); }

    // Calls `name` with `request` as a window on `session` would and acts once
    // on its window W while it is open; false when no such window opened.
    template<class W>
    bool call(const QString &name, ui::RequestCode request, const std::shared_ptr<data::Session> &session,
              const std::function<void(W &)> &act)
    {
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("Test");
        caller.session = session;
        bool acted = false;
        callAndAct<W>(
            name,
            [&](W &w) {
                acted = true;
                act(w);
            },
            [&] { return ui::ProcedureRegistry::program().call(name, request, caller, nullptr); });
        return acted;
    }

    ui::AppState state;
    ui::ErrorManager errors;
    ui::IniManager ini;

private:
    std::unique_ptr<ui::MessageRecorder> m_messages;
    std::unique_ptr<ProgramProcedures> m_procedures;
};

} // namespace uitest
