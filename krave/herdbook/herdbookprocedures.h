#pragma once
// The herd-book registration of Krave: the requests for entry into the main
// herd-book with their central exchange, and the subsystem's small dialogs.

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerHerdBookProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
