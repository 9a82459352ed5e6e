#pragma once
// The procedures of Krave's calving registers (registered by name).

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerRegisterProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
