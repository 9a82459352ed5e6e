#pragma once

namespace ui { class ProcedureRegistry; }

namespace krave {

// StaviNaZahtevLO.
void registerLinearProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
