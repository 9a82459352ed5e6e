#pragma once
// Ovce's pedigree certificate orders, registered by the names the menu and
// the other parts call: the orders' list, the sheep picker of an owner
// (IzaberiOvcuVID), the hand-over and the central request's view.

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

void registerPedigreeOrderProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
