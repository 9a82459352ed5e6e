#pragma once
// Krave's reproduction records, registered by the names the animal lists, the
// owners' lists and the menu use.

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerReproductionProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
