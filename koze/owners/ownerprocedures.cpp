#include "ownerprocedures.h"

#include "applications.h"
#include "kozeowners.h"

#include "koze_dict/tables/PISMA.h"

#include "families/flock/owners/flockletters.h"
#include "families/flock/owners/flockownerforms.h"
#include "families/flock/owners/flockownerprints.h"
#include "families/flock/owners/flockowners.h"

namespace koze {

void registerOwnerProcedures(ui::ProcedureRegistry &registry)
{
    common::registerFlockOwners<OwnerTables>(registry);
    common::registerFlockOwnerLists<OwnerTables>(registry);
    common::registerFlockOwnerForms<OwnerTables>(registry);
    common::registerFlockLetters<PISMA>(registry);
    registerApplications(registry);
}

} // namespace koze
