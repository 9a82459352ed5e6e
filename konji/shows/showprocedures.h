#pragma once
// The procedures of Rudiv's shows, registered by name.

namespace ui { class ProcedureRegistry; }

namespace rudiv {

void registerShowProcedures(ui::ProcedureRegistry &registry);

} // namespace rudiv
