#include "laboratoryprocedures.h"

#include "laboratory_p.h"

namespace krave {

namespace Internal {

LaboratoryState &LaboratoryState::instance()
{
    static LaboratoryState state;
    return state;
}

} // namespace Internal

void registerLaboratoryProcedures(ui::ProcedureRegistry &registry)
{
    Internal::registerImportWindows(registry);
    Internal::registerSampleLists(registry);
    Internal::registerPairing(registry);
    Internal::registerPrints(registry);
}

} // namespace krave
