#include "ovceprocedures.h"
#include "ovceperioddialogs.h"

#include "ovceshellrecords.h"

#include "ovce_dict/tables/OOOSIFRE.h"
#include "ovce_dict/tables/Rase.h"

#include "families/flock/frame/flockperioddialogs.h"
#include "families/flock/frame/flockshellprocedures.h"

namespace ovce {

void registerProcedures(ui::ProcedureRegistry &registry)
{
    flock::registerFlockShellProcedures<ShellRecords>(registry, common::viewSwitch<OOOSIFRE, &OOOSIFRE::DOZVOLI_O>(),
                                                       QStringLiteral("DOZVOLI_O"));
}

// Cancel keeps the dates typed; a typed breed's lookup closes the breeds' table after it.
void registerPeriodDialogs(ui::ProcedureRegistry &registry)
{
    flock::registerFlockPeriodDialogs<Rase>(registry, {.cancelKeepsTyped = true, .closeBreedsAfterLookup = true});
}

} // namespace ovce
