#include "procedures.h"

#include "kozeowners.h"

#include "common/owners/flockownerforms.h"
#include "common/owners/flockownerprints.h"
#include "common/owners/flockowners.h"

namespace koze {

void registerOwnerProcedures(ui::ProcedureRegistry &registry)
{
    common::registerFlockOwners<OwnerTables>(registry);
    common::registerFlockOwnerLists<OwnerTables>(registry);
    common::registerFlockOwnerForms<OwnerTables>(registry);
}

} // namespace koze
