/*
 * Registers the shared birth windows and register windows in one procedure registry, both
 * instantiated with LambingRecords, which supplies their tables, rules and texts.
 */
#include "lambinglists.h"

#include "lambingprofile.h"

#include "families/flock/calvingregister/flockregister.h"
#include "families/flock/calvings/flockbirthlists.h"
#include "platform/ui/procedureregistry.h"

namespace ovce {

void registerLambingLists(ui::ProcedureRegistry &registry)
{
    flock::registerFlockBirthWindows<LambingRecords>(registry);
    flock::registerFlockRegisterWindows<LambingRecords>(registry);
}

} // namespace ovce
