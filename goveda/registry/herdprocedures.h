#pragma once
// Goveda's procedures that change the herd as a whole, registered by the
// names the menus and other windows call them by: the identifier change and
// re-tagged animals, the herd's change of owner and the owner pickers, the
// take-over from another organisation, holding identifiers, every event row,
// the return of culled animals, the kinship marks and the majority gene.

namespace ui { class ProcedureRegistry; }

namespace goveda {

void registerHerdChangeProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
