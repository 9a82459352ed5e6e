#pragma once
// A program of its own for a test over the whole program: the process-wide
// managers on a scratch folder, a session on a small organisation database
// (the rows the program's test adds), every procedure of the program
// registered in the program's registry, and every message box answered "no"
// and recorded (nothing is deleted or sent while windows are looked at).

#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace ui { class ProcedureRegistry; }

namespace uitest {

class ProgramWindows
{
public:
    // False when the folder, the database or the rows could not be made.
    bool openProgram(const data::Dictionary &dictionary, const QString &programName,
                     const std::function<void(ui::ProcedureRegistry &)> &registerAll,
                     const std::function<bool(data::Session &)> &addRows);
    void closeProgram();

protected:
    // The databases the program opens over, set before openProgram(): none,
    // the embedded files of `folder`.
    std::optional<data::ConnectionSettings> openOver;
    QTemporaryDir folder;
    std::shared_ptr<data::Session> session;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    QStringList registered;
};

} // namespace uitest
