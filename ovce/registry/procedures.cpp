/*
 * Puts the sheep register's procedures into the registry in one call, passing the sheep profile to
 * the shared flock registrations and only the registry to the others.
 */
#include "procedures.h"

#include "culled.h"
#include "ownerchange.h"
#include "retagging.h"
#include "sheepprofile.h"
#include "transfer.h"

#include "common/registry/flock/flockform.h"
#include "common/registry/flock/flockregister.h"
#include "common/registry/flock/ownerflock.h"
#include "common/registry/flock/registryanimals.h"

namespace ovce {

void registerRegistryProcedures(ui::ProcedureRegistry &registry)
{
    // Bound by reference, so the four registrations that take it all get the same object and not
    // copies made here.
    const common::flock::FlockProfile &profile = sheepProfile();
    common::flock::FlockRegister::registerList(registry, profile);
    common::flock::FlockForm::registerForms(registry, profile);
    common::flock::OwnerFlock::registerList(registry, profile);
    registerProductionRecords(registry);
    common::flock::registerRegistryAnimals(registry, profile);
    registerRetaggingProcedures(registry);
    registerOwnerChangeProcedures(registry);
    registerCulledProcedures(registry);
    registerTransferProcedures(registry);
}

} // namespace ovce
