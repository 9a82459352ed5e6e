#pragma once
// Ovce's herd-book extracts: every procedure of ovce/extracts.

namespace ui { class ProcedureRegistry; }

namespace ovce {

void registerExtractProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
