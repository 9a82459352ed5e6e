#pragma once
// Koze's kidding register: registerKiddingRegisterProcedures registers the
// kidding lists and forms, the buck pickers and a buck's services.

namespace ui { class ProcedureRegistry; }

namespace koze {

void registerKiddingRegisterProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
