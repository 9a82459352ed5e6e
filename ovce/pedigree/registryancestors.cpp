/*
 * Builds the sheep's registry ancestry on the first call and returns that same object by reference
 * on each later one.
 */
#include "registryancestors.h"

#include "families/flock/registry/flockpedigree.h"
#include "ovce/dictionary/ovcetables.h"

using namespace Qt::StringLiterals;

namespace ovce {

const common::RegistryAncestry &sheepRegistryAncestry()
{
    static const common::RegistryAncestry ancestry =
        common::flock::sharedFlockRegistryAncestry<OVCEGOO, Ovce, OvceAlias>();
    return ancestry;
}

} // namespace ovce
