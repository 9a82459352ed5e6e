// Ovce's central pedigree table POREKLO_O (common/registry/centralpedigree.h):
// the list SveOvcePoreklo with the send and the deletion of the
// organisation's rows, the form VidiPOREKLO_O, and the take-overs
// PreuzimanjeID_O and PreuzimanjeOst_O with their logs.

#include "pedigreelinks.h"

#include "families/flock/registry/flockpedigree.h"
#include "ovce/dictionary/ovcetables.h"


using namespace Qt::StringLiterals;

namespace ovce {

const common::CentralPedigreeDeclaration &sheepCentralPedigree()
{
    // The central row's weight is sent as 0.
    static const common::CentralPedigreeDeclaration declaration =
        common::flock::sharedFlockCentralPedigree(POREKLO_O::def(), Ovce::def(), VLASNICI::def(), QString());
    return declaration;
}

namespace {

const common::CentralPedigreeWindows &sheepCentralWindows()
{
    static const common::CentralPedigreeWindows windows =
        common::flock::sharedFlockCentralWindows<POREKLO_O, OOO, pkpo>(u"OVCE - poreklo"_s);
    return windows;
}

} // namespace

void registerCentralPedigreeProcedures(ui::ProcedureRegistry &registry)
{
    common::registerCentralPedigree(registry, sheepCentralPedigree(), sheepCentralWindows());
}

} // namespace ovce
