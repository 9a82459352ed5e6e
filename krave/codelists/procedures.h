#pragma once
// Krave's code-list windows, by the names the menu and the lookups of other
// windows call them: BrowseRase, UpdateRase, BrowseRaseGOO (breeds and the
// central breed list), BrowseRIZL, UpdateRIZL (culling reasons), BrowseSluzbe,
// UpdateSluzbe, BrowseROO (regional organisations and the central list),
// BrowseMesta, UpdateMesta, IspisMesta, BrowseTrezor, UpdateTrezor, IspisTrezor
// (places and districts), BrowseUgovori, UpdateUgovori, BrowseNaciniDrzanja,
// UpdateNACINDRZ, BrowseMetode, UpdateMETODE (contract types, housing methods,
// breeding-programme methods).

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerCodeListProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
