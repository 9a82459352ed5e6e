#pragma once
// The litter forms: UpdateSPRAS, the whole litter of a sow opened from her
// litters, and UpdateSvaPrasenja, its register, weaning, anomaly and health
// data opened from all litters. Both save through common/calvings'
// CalvingSave: the litter row alone, in one transaction.

namespace ui { class ProcedureRegistry; }

namespace svinje {

void registerLitterForms(ui::ProcedureRegistry &registry);

} // namespace svinje
