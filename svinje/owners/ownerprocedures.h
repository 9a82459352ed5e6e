#pragma once
// Svinje's owners and their code lists, by the names the menu and the other
// windows use: BrowseSluzbe / UpdateSluzbe, BrowseROO, BrowseMetode /
// UpdateMETODE, BrowseRase / UpdateRase, BrowseMesta / UpdateMesta /
// IspisMesta, BrowseAsist / UpdateAsist / IspisAsist (not defined); the
// owners register BrowseVlasnici / UpdateVLASNICI with its pickers
// BrowseVlaPosebni and SelectODGAJIVAC; the contract types BrowseUgovori /
// UpdateUgovori and the contract's print IspisUgovora; the owner prints
// IspisVlasnikaIme, IspisVlasnikaSifra, IspisVlasnikaMesto, IspisPodatakaV,
// IspisPodsticaj, IspisZahtevaZem, IspisKoordinacija and ExportVlasnici; the
// producer's application BrowsePrijava / UpdateXPRIJVA with IspisPrijave and
// IspisPrijavePL.

namespace ui { class ProcedureRegistry; }

namespace svinje {

void registerOwnersProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
