#pragma once
// The lists of the organisation's linear-evaluation requests (LOCENZ): the animals
// waiting on the request (LOzahtev), the evaluated ones not yet taken over
// (LOocenjeno) and every evaluated one (LOocenjenoSVE); and the three views of what
// the main organisation's registry holds for one request (LO_ukupneOcene, LO_ocene,
// LO_greske).

namespace ui { class ProcedureRegistry; }

namespace krave::linear {

void registerRequestLists(ui::ProcedureRegistry &registry);

} // namespace krave::linear
