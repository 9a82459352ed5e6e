#pragma once
// The registration requests' windows of both books: ZahteviHBZ / ZahteviHBM
// with their forms, the builders PreuzmiGrlaZahtevHBZ / PreuzmiGrlaZahtevHBM,
// the owners on a request BrowseZahtevHBVZ / BrowseZahtevHBVM with their forms.

namespace ui { class ProcedureRegistry; }

namespace svinje {

void registerRequestProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
