#pragma once
// Registers the shell's own procedures with a program's registry: the
// version check on demand (File / Update, `ProveraVerzije`).

#include "profile.h"
#include "versioncheck.h"

namespace ui { class ProcedureRegistry; }

namespace common {

// Whether the version check's result ends the program: the updater started,
// or with AfterUpdate::EndAlways any accepted update.
bool updateEndsProgram(VersionCheck::Result result, AfterUpdate after);

void registerShellProcedures(ui::ProcedureRegistry &registry);

} // namespace common
