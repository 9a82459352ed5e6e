#pragma once
// Ovce's code lists, by the names the menu and the other windows use:
// BrowseUgovori / UpdateUgovori, BrowseAsist / UpdateAsist / IspisAsist,
// BrowseMetode / UpdateMETODE, BrowseMesta / UpdateMesta / IspisMesta,
// SelectMESTA, BrowseTrezor / UpdateTrezor / IspisTrezor, BrowseSluzbe /
// UpdateSluzbe, BrowseROO, BrowseRase / UpdateRase, BrowseRaseGOO,
// BrowseBoksovi / UpdateBOKSOVI, BrowseUsluge / UpdateUsluge,
// BrowseHIDovi / UpdateHIDOVI and UpisIzabranogHIDsmotra.

namespace ui { class ProcedureRegistry; }

namespace ovce {

void registerCodeListProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
