#pragma once
// Registers Koze's owner code lists by the names the menu and the owners'
// windows use: BrowseUgovori / UpdateUgovori, BrowseAsist / UpdateAsist with
// IspisAsist, BrowseMetode / UpdateMETODE, BrowseMesta / UpdateMesta with
// IspisMesta, BrowseTrezor / UpdateTrezor with IspisTrezor, BrowseSluzbe /
// UpdateSluzbe and BrowseROO.

namespace ui {
class ProcedureRegistry;
} // namespace ui

namespace koze {

void registerCodeListProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
