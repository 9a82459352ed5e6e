#pragma once
// Svinje's reproduction records: the litters and matings of the pigs, their
// lists and prints.

namespace ui { class ProcedureRegistry; }

namespace svinje {

void registerReproductionProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
