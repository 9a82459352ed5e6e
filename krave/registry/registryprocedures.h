#pragma once
// The animal registry's procedures, registered by the names the menu, the
// toolbar and the other lists use.

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerRegistryProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
