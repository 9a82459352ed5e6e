#include "lambinglists.h"

#include "lambingprofile.h"

#include "families/flock/calvingregister/flockregister.h"
#include "families/flock/calvings/flockbirthlists.h"
#include "platform/ui/procedureregistry.h"

namespace ovce {

void registerLambingLists(ui::ProcedureRegistry &registry)
{
    common::registerFlockBirthWindows<LambingRecords>(registry);
    common::registerFlockRegisterWindows<LambingRecords>(registry);
}

} // namespace ovce
