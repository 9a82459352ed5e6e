#pragma once
// Ovce's sheep register, registered by the names the menu and the other parts use.

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

void registerRegistryProcedures(ui::ProcedureRegistry &registry);
// The wool and milk records of a sheep (production.cpp).
void registerProductionRecords(ui::ProcedureRegistry &registry);

} // namespace ovce
