#pragma once
// PomocNaDaljinu (Help / Korisnička podrška): after the user's word, the
// installation's remote-help program is started without waiting for it, and
// a start that failed is told.

#include "platform/ui/procedure.h"

#include <QtCore/QString>

#include <functional>

namespace ui { class ProcedureRegistry; }

namespace common {

// The remote-help command: the setting "PomocNaDaljinu", else "quickassist.exe".
QString remoteHelpCommand();
// Starts a command without waiting; false when it could not be started (tests replace it).
using RemoteHelpStarter = std::function<bool(const QString &command)>;
RemoteHelpStarter &remoteHelpStarter();

ui::ResponseCode remoteHelp(const ui::ProcedureCall &call);
void registerRemoteHelp(ui::ProcedureRegistry &registry);

} // namespace common
