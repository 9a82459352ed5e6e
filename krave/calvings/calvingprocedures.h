#pragma once
// Krave's calvings, registered by the names the animal lists and the menu use.

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerCalvingProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
