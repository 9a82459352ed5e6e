/*
 * Registers the kidding windows in one registry: two groups come from shared templates that take
 * their types, profile, tables and words from KiddingRecords, two from koze's own functions.
 */
#include "procedures.h"

#include "batches.h"
#include "closedregister.h"
#include "kiddingprofile.h"

#include "common/calvingregister/flockregister.h"
#include "common/calvings/flockbirthlists.h"

namespace koze {

void registerKiddingRegisterProcedures(ui::ProcedureRegistry &registry)
{
    common::registerFlockBirthWindows<KiddingRecords>(registry);
    common::registerFlockRegisterWindows<KiddingRecords>(registry);
    registerClosedRegisterWindows(registry);
    registerKiddingBatches(registry);
}

} // namespace koze
