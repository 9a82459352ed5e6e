#pragma once
// Registers the administrative procedures every program shares: PromenaLozinke
// (the password of the database login).

namespace ui { class ProcedureRegistry; }

namespace common {

void registerAdminProcedures(ui::ProcedureRegistry &registry);

} // namespace common
