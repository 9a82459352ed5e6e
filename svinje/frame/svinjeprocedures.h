#pragma once
// Svinje's procedures of the start-up subsystem: the shell's version check on
// demand (`AzuriranjePrograma`), the settings `BrowseParamet`/`UpdateParamet`,
// and `BrowseIzvodiNalozi`, which the menu's "Izvodi" starts and which only
// says that it is not defined.

namespace ui { class ProcedureRegistry; }

namespace svinje {

void registerProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
