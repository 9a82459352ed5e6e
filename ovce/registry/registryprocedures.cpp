#include "registryprocedures.h"

#include "sheepprofile.h"
#include "transfer.h"

#include "families/flock/registry/flockform.h"
#include "families/flock/registry/flockregister.h"
#include "families/flock/registry/ownerflock.h"
#include "families/flock/registry/registryanimals.h"

namespace ovce {

void registerRegistryProcedures(ui::ProcedureRegistry &registry)
{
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
