#pragma once
// Ovce's milk recording: its windows and runs, registered by name.

namespace ui { class ProcedureRegistry; }

namespace ovce {

void registerMilkRecordingProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
