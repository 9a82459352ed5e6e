#pragma once
// Goveda's code lists, by the names the menu and the other windows use:
// BrowseAsist / UpdateAsist, BrowseRase / UpdateRase, BrowseRaseGOO,
// BrowseRIZL / UpdateRIZL, BrowseSluzbe / UpdateSluzbe, BrowseROO,
// BrowseMesta / UpdateMesta, BrowseTrezor / UpdateTrezor, IspisTrezor,
// BrowseUgovori / UpdateUgovori, BrowseNaciniDrzanja / UpdateNACINDRZ,
// BrowseMetode / UpdateMETODE, SelectMESTA and IzborVlasnika; and the Help
// menu's installer of the database client, InstalirajSQLClient.

namespace ui { class ProcedureRegistry; }

namespace goveda {

void registerCodeListProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
