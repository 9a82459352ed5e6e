#pragma once
// Ovce's owner changes: one sheep chosen from the register (PromenaVlasnika1,
// MenjajVlasnika) and a whole flock (PromenaVlasnika).

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

void registerOwnerChangeProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
