#pragma once

namespace ui { class ProcedureRegistry; }

namespace krave {

// StaviNaZahtevLO, PreuzmiLinearneOcene, LO_preuzimanjeGrupe; the request lists LOzahtev,
// LOocenjeno, LOocenjenoSVE and the registry's views LO_ukupneOcene, LO_ocene, LO_greske.
void registerLinearProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
