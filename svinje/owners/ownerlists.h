#pragma once
// Svinje's owner lists: the register "EVIDENCIJA VLASNIKA" (BrowseVlasnici,
// the hub of an owner's work and the owner picker of the other windows), its
// picker of the owners with registers of their own (BrowseVlaPosebni), and
// the breeders' picker "ODGAJIVAČI" (SelectODGAJIVAC).

namespace ui { class ProcedureRegistry; }

namespace svinje {

void registerOwnerLists(ui::ProcedureRegistry &registry);

} // namespace svinje
