#pragma once
// The registry's reviews as the menu starts them: herd counts, culled animals,
// health reviews, the events list and place correction, the kinship check and
// the take-over of animals from another organisation.

namespace ui { class ProcedureRegistry; }

namespace krave {

// Registers PregledBrojnoStanje, PregledBrojnoStanjeGaz, SpisakIzlucenih,
// PregledZdrStanja, SvePromene, KorekcijaMesta, ProveraIncesta and
// UvozGrlaizOOO under the names the menu uses.
void registerReviewProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
