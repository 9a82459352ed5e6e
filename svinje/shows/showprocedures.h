#pragma once
// The shows' procedures.

namespace ui { class ProcedureRegistry; }

namespace svinje {

void registerShowsProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
