#pragma once
// Registers Ovce's owner procedures: the register, its form, the pickers,
// the central registry's holding picker and the inactive breeders.

namespace ui {
class ProcedureRegistry;
} // namespace ui

namespace ovce {

void registerOwnerProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
