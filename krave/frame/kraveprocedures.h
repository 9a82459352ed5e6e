#pragma once
// Registers the procedures of the Krave frame and administration with the
// program's registry: the version check, the settings, the locked periods,
// the users' rights and the period dialogs.

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
