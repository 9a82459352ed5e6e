#pragma once

namespace ui { class ProcedureRegistry; }

namespace krave {

// BrowseSmotreOznake, UpdateSMOTRAO, BrowseSmotreN, UpdateSMOTRAN, IzborVlasnikaROO,
// OdrediPrviRB, ObradaZapisnika, SetPreuzmiOcene, UpdateZapisnik.
void registerShowProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
