#pragma once
// Ovce's show procedures, registered by the names the menu and the buttons use.

namespace ui { class ProcedureRegistry; }

namespace ovce {

void registerShowProcedures(ui::ProcedureRegistry &registry);
// The commission records' windows (part of registerShowProcedures).
void registerRecordProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
