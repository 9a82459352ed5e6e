#pragma once
// The procedures of Koze's shell: the version check, the settings list and
// form, the view permission, the password change, the schema conversion,
// the client installer and the remote help.

namespace ui { class ProcedureRegistry; }

namespace koze {

void registerProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
