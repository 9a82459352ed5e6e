#include "kiddingregisterprocedures.h"

#include "batches.h"
#include "closedregister.h"
#include "kiddingprofile.h"

#include "families/flock/calvingregister/flockregister.h"
#include "families/flock/calvings/flockbirthlists.h"

namespace koze {

void registerKiddingRegisterProcedures(ui::ProcedureRegistry &registry)
{
    flock::registerFlockBirthWindows<KiddingRecords>(registry);
    flock::registerFlockRegisterWindows<KiddingRecords>(registry);
    registerClosedRegisterWindows(registry);
    registerKiddingBatches(registry);
}

} // namespace koze
