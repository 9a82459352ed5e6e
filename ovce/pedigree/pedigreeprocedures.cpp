#include "pedigreeprocedures.h"

#include "pedigreelinks.h"
#include "registryancestors.h"

#include "families/flock/registry/flockpedigree.h"

namespace ovce {

void registerPedigreeProcedures(ui::ProcedureRegistry &registry)
{
    common::flock::registerFlockRegistryFills(registry, &sheepRegistryAncestry);
    registerPedigreeLinkProcedures(registry);
    registerRegistryKeyProcedures(registry);
    registerKinshipProcedures(registry);
    registerCentralPedigreeProcedures(registry);
}

} // namespace ovce
