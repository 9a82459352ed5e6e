#include "lambingregisterprocedures.h"

#include "closedregister.h"
#include "lambinglists.h"

#include "families/flock/calvings/flockbirthrules.h"

namespace ovce {

void registerLambingRegisterProcedures(ui::ProcedureRegistry &registry)
{
    // The start-up shift of the service proposals is drawn as the program starts.
    flock::flockStartupShift();
    registerLambingLists(registry);
    registerClosedRegisterWindows(registry);
}

} // namespace ovce
