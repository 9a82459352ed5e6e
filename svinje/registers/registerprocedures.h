#pragma once
// Svinje's register books and the windows that open their registers:
// BrowseKnjige / UpdateKnjige; SetReg and RegistriNovi ("IZABERI KNJIGU",
// after OdrediPeriod), each opening the pressed register of the highlighted
// book by name; the shell's period dialogs (OdrediPeriod and its family).

namespace ui { class ProcedureRegistry; }

namespace svinje {

void registerRegistersProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
