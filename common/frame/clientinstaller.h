#pragma once
// The database client's installer of the Help menu (InstalacijaSQLClienta):
// after the user agreed, it starts the installer command of the installation
// settings (`installerCommand("SQLClient")`) without waiting for it. Nothing
// is started by a bare name: with no command set it says so, and a command
// that does not start is reported.

#include "platform/ui/messagebox.h"

#include <QtCore/QString>

#include <functional>

namespace ui { class ProcedureRegistry; }

namespace common {

// Starts a command line without waiting; false when it could not be started.
using InstallerStarter = std::function<bool(const QString &command)>;

// Replaces how the command is started (tests); the default starts it detached.
void setClientInstallerStarter(InstallerStarter starter);

// Registers the installer under `name`; `icon` is the question's icon (each program has its own).
void registerClientInstaller(ui::ProcedureRegistry &registry, const QString &name,
                             ui::MessageIcon icon = ui::MessageIcon::Exclamation);

} // namespace common
