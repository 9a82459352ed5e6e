#pragma once
// The procedures of Rudiv's breeding registers, registered by name.

namespace ui { class ProcedureRegistry; }

namespace rudiv {

void registerRegisterProcedures(ui::ProcedureRegistry &registry);

} // namespace rudiv
