#include "kraveprocedures.h"

#include "lockedperiods.h"
#include "perioddialogs.h"
#include "rightswindows.h"
#include "settingswindows.h"

#include "common/frame/procedures.h"

#include "platform/ui/procedureregistry.h"

namespace krave {

void registerProcedures(ui::ProcedureRegistry &registry)
{
    common::registerShellProcedures(registry);
    registerPeriodDialogs(registry);
    registerLockedPeriods(registry);
    registerSettingsWindows(registry);
    registerRightsWindows(registry);
}

} // namespace krave
