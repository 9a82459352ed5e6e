#pragma once
// The procedures of an owner's animals: the register and the view of them,
// their print, the animal's note, the selection report's texts, Table 1 and
// the origin list (registered by goveda::registerParts).

namespace ui { class ProcedureRegistry; }

namespace goveda {

void registerOwnerAnimalProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
