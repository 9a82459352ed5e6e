// Ovce's declaration of the flock register's owner changes
// (families/flock/registry/flockownerchangewindows.h): the sheep list one sheep
// is chosen from (PromenaVlasnika1, its ID tab stepping), its move to a new
// owner (MenjajVlasnika) and the move of a whole flock (PromenaVlasnika).

#include "registryprocedures.h"

#include "sheepprofile.h"

#include "families/flock/registry/flockownerchangewindows.h"
#include "families/flock/registry/flockprofile.h"
#include "ovce_dict/tables/AVLASNICI.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

const common::flock::FlockOwnerChanges &ownerChanges()
{
    static const common::OwnerProfile owners = common::flock::flockOwnerProfile(sheepProfile(), u"Ovce"_s);
    static const common::flock::FlockOwnerChanges changes{
        .flock = &sheepProfile(),
        .owners = &owners,
        .newOwners = &AVLASNICI::def(),
        .choiceTitle = u"PROMENA VLASNIKA OVCE - IZABERI OVCU"_s,
        .choiceLocator = ui::LocatorKind::Incremental,
        .choiceIdLocator = ui::LocatorKind::Step,
        .flockTitle = u"PROMENA VLASNIKA OVCE (CELO STADO)"_s};
    return changes;
}

} // namespace

void registerOwnerChangeProcedures(ui::ProcedureRegistry &registry)
{
    common::flock::registerFlockOwnerChanges(registry, ownerChanges());
}

} // namespace ovce
