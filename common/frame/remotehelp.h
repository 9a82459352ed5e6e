#pragma once
// PomocNaDaljinu (Help / Korisnička podrška): after the user's word, the
// installation's remote-help program is started without waiting for it, and
// a start that failed is told.

#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace ui { class ProcedureRegistry; }

namespace common {

// The remote-help command: the installation's (section "RemoteHelp", key
// "PomocNaDaljinu"), else "quickassist.exe".
QString remoteHelpCommand();
// Starts a command without waiting; false when it could not be started (tests replace it).
using RemoteHelpStarter = std::function<bool(const QString &command)>;
RemoteHelpStarter &remoteHelpStarter();

// The question shows `icon` (a program may warn rather than ask).
ui::ResponseCode remoteHelp(const ui::ProcedureCall &call, ui::MessageIcon icon = ui::MessageIcon::Question);
void registerRemoteHelp(ui::ProcedureRegistry &registry, ui::MessageIcon icon = ui::MessageIcon::Question);

// A remote-help tool the user chooses by its button: the installation's
// command (section "RemoteHelp", key `setting`), else `defaultCommand`.
struct RemoteHelpTool
{
    QString button;
    QString setting;
    QString defaultCommand;
};
QString remoteHelpCommand(const RemoteHelpTool &tool);
// PomocNaDaljinu that asks which tool to start, one button each (the first is
// the default; an answer without its own button takes the last tool). The
// chosen tool starts without waiting; a start that failed is told.
void registerRemoteHelpChoice(ui::ProcedureRegistry &registry, const QList<RemoteHelpTool> &tools);

} // namespace common
