#pragma once
// The main organisation's registry sheep, read only: the list "OVCE -
// MATIČNI PODACI GOO" in six orders (its pick leaves the chosen animal in the
// OVCEGOO buffer, its key in GRLO) and the view of one animal.

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

void registerCentralSheep(ui::ProcedureRegistry &registry);

} // namespace ovce
