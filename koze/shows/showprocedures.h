#pragma once
// Koze's show procedures, registered by the names the menu and the buttons use.

namespace ui { class ProcedureRegistry; }

namespace koze {

void registerShowProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
