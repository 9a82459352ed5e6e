/*
 * Fills one registry with the frame's procedures through five registration calls, three of them
 * templates bound to the record types in ShellRecords.
 */
#include "kraveprocedures.h"

#include "kraveperioddialogs.h"
#include "families/cattle/dictionary/shellrecords.h"

#include "common/frame/lockedperiods.h"
#include "common/frame/shellprocedures.h"
#include "common/frame/rightswindows.h"
#include "common/frame/settingswindows.h"

#include "platform/ui/procedureregistry.h"

namespace krave {

void registerProcedures(ui::ProcedureRegistry &registry)
{
    common::registerShellProcedures(registry);
    // The unqualified name is Krave's own wrapper, which adds the breed and organisation lookups.
    registerPeriodDialogs(registry);
    common::registerLockedPeriodWindows<ShellRecords>(registry);
    common::registerSettingsWindows<ShellRecords>(registry);
    common::registerRightsWindows<ShellRecords>(registry);
}

} // namespace krave
