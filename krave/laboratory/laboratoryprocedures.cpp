#include "laboratoryprocedures.h"

#include "laboratory_p.h"

#include "platform/ui/appstate.h"

namespace krave {

namespace Internal {

LaboratoryState &LaboratoryState::instance()
{
    return ui::AppState::instance().keptInput<LaboratoryState>(QStringLiteral("laboratory.state"));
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
