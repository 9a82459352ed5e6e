#pragma once
// Ovce's show procedures, registered by the names the menu and the buttons use.

namespace ui { class ProcedureRegistry; }

namespace ovce {

void registerShowProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
