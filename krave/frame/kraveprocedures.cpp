#include "kraveprocedures.h"

#include "perioddialogs.h"

#include "platform/ui/procedureregistry.h"

namespace krave {

void registerProcedures(ui::ProcedureRegistry &registry)
{
    registerPeriodDialogs(registry);
}

} // namespace krave
