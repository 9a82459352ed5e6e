#pragma once
// Ovce's pedigree procedures, registered by the names the sheep forms call.

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

void registerPedigreeProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
