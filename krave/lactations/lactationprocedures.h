#pragma once
// Registers the procedures of Krave's lactations by their menu names.

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerLactationProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
