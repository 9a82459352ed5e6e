#pragma once
// The requests for entry into the main herd-book ("Zahtevi GME"): the request
// list, form, owners, lines, the central view and the prints.

namespace ui {
class ProcedureRegistry;
}

namespace goveda {

void registerRequestProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
