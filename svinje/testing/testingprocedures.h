#pragma once
// Svinje's performance testing: UpdateOdabrano, the form of a young animal
// chosen from a litter for the test, and SelectOdabrano, the picker of one
// dam's chosen offspring.

namespace ui { class ProcedureRegistry; }

namespace svinje {

void registerTestingProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
