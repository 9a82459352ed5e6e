#pragma once
// Svinje's herd-book registration, by the names the menu and the pig forms
// use: GrlaGOO, the main organisation's registry of pigs (the menu's list,
// and the pig forms' picker of an animal's registry key), and VidiGrlo, one
// of its pigs.

namespace ui { class ProcedureRegistry; }

namespace svinje {

void registerRegistrationProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
