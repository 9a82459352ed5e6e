#pragma once
// Koze's milk recording: its windows and runs, registered by name.

namespace ui { class ProcedureRegistry; }

namespace koze {

void registerMilkProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
