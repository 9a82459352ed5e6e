#pragma once

namespace ui { class ProcedureRegistry; }

namespace krave {

// StaviNaZahtevLO, PreuzmiLinearneOcene, LO_preuzimanjeGrupe.
void registerLinearProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
