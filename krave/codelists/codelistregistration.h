#pragma once
// The procedures of Krave's code lists, registered by the names the menu and
// the other windows use (BrowseMesta, UpdateMesta, BrowseRase, ...).

namespace ui { class ProcedureRegistry; }

namespace krave {

// Adds every code-list procedure to `registry`; the program calls it once at start.
void registerCodeListProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
