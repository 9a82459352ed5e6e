#pragma once
// Ovce's herd-book requests: the request list BrowseZahtevHB with its send to
// the central database and the refresh of the processing state, the request
// form UpdateZAHTEVHB with the fill from the sheep register, the period of a
// regular fill PeriodZaHB, and the owners on a request (BrowseZahtevHBV,
// UpdateZAHTEVHBV, which fills one owner's sheep).

namespace ui { class ProcedureRegistry; }

namespace ovce {

void registerHerdBookProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
