#pragma once

namespace ui { class ProcedureRegistry; }

namespace krave {

// PredTelenje, IspisPredTelenje, PredZasusenje, IspisPredZasusenje (cows due
// to calve and to dry off), SetSP, SPSteone, SPNesteone, IspisSPsteone and
// IspisSPNesteone (service periods).
void registerBreedingProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
