#pragma once
// Rudiv's code lists, by the names the menu and the other windows use:
// BrowseRase / UpdateRase, BrowseRaseGOO, BrowseSluzbe / UpdateSluzbe,
// BrowseROO, BrowseMesta / UpdateMesta / IspisMesta, SelectMESTA,
// BrowseTrezor / UpdateTrezor / IspisTrezor, BrowseUgovori / UpdateUgovori,
// BrowseAsist / UpdateAsist / IspisAsist, BrowseRIZL / UpdateRIZL / IspisRIZL
// BrowseMetode / UpdateMETODE, and the holdings BrowseHIDovi / UpdateHIDOVI
// with the fill UpisHIDova (holdings.h).

namespace ui { class ProcedureRegistry; }

namespace rudiv {

void registerCodeListProcedures(ui::ProcedureRegistry &registry);

} // namespace rudiv
