#pragma once

namespace ui { class ProcedureRegistry; }

namespace krave {

// StaviNaZahtevLO, PreuzmiLinearneOcene.
void registerLinearProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
