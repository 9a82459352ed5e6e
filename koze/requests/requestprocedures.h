#pragma once
// Koze's herd-book requests: the request list BrowseZahtevHB with its send,
// refresh and fetch, the request form and its fill, the period, the owners
// and lines of a request with their forms and the goat picker, the central
// rows, the prints, the goat register's request letters and UpisDela.

namespace ui { class ProcedureRegistry; }

namespace koze {

void registerRequestProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
