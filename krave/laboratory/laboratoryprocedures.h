#pragma once
// Krave's laboratory exchange, registered by the names the menu and the lists call.

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerLaboratoryProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
