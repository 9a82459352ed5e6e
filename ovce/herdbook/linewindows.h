#pragma once
// The sheep lines of one owner on a herd-book request: BrowseHBS with its
// print and hidden "OBRISI SVE" (Ctrl+D), the line form UpdateZAHTEVHBS that
// fills a new line from the sheep named by its tattoo, the owner's sheep picker
// IzaberiOvcuVT, and PonistiPosebanHBZahtev, which clears every sheep's
// special-request mark.

namespace ui { class ProcedureRegistry; }

namespace ovce::herdbook {

void registerLineWindows(ui::ProcedureRegistry &registry);

} // namespace ovce::herdbook
