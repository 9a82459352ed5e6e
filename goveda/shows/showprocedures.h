#pragma once

namespace ui { class ProcedureRegistry; }

namespace goveda {

// BrowseSmotreOznake, UpdateSMOTRAO, BrowseSmotreN, UpdateSMOTRAN, IzborVlasnikaROO,
// ObradaZapisnika, UpdateZapisnik, SetPreuzmiOcene, PreuzmiOceneSmotre,
// BrowseSmotraZB, UpdateSMOTRAZB.
void registerShowProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
