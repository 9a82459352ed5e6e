#pragma once

namespace ui {
class ProcedureRegistry;
}

namespace krave {

// The finance windows, by the names the menu and the owners' list call.
void registerFinanceProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
