#pragma once
// Registers the shell's own procedures with a program's registry: the
// version check on demand (File / Update, `ProveraVerzije`).

namespace ui { class ProcedureRegistry; }

namespace common {

void registerShellProcedures(ui::ProcedureRegistry &registry);

} // namespace common
