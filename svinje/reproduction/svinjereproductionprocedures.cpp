/*
 * Passes one registry through the registration function of every module included here. A further
 * module needs both its include and its call below, or its windows and prints cannot be found by
 * name.
 */
#include "svinjereproductionprocedures.h"

#include "alllitters.h"
#include "boarlitters.h"
#include "expectedfarrowings.h"
#include "litterform.h"
#include "litterlists.h"
#include "matingform.h"
#include "littermatings.h"
#include "matinglists.h"
#include "periodlists.h"

namespace svinje {

void registerReproductionProcedures(ui::ProcedureRegistry &registry)
{
    registerLitterForms(registry);
    registerLitterLists(registry);
    registerMatingForms(registry);
    registerMatingLists(registry);
    registerAllLitters(registry);
    registerBoarLitters(registry);
    registerPeriodLists(registry);
    registerLitterMatings(registry);
    registerExpectedFarrowings(registry);
}

} // namespace svinje
