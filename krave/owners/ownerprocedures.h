#pragma once

namespace ui { class ProcedureRegistry; }

namespace krave {

// The owners' procedures by their menu and list names.
void registerOwnerProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
