/*
 * Instantiates the owner templates of namespace common with Koze's table types, so that one call
 * fills the given registry.
 */
#include "procedures.h"

#include "applications.h"
#include "kozeowners.h"

#include "koze_dict/tables/PISMA.h"

#include "common/owners/flockletters.h"
#include "common/owners/flockownerforms.h"
#include "common/owners/flockownerprints.h"
#include "common/owners/flockowners.h"

namespace koze {

void registerOwnerProcedures(ui::ProcedureRegistry &registry)
{
    common::registerFlockOwners<OwnerTables>(registry);
    common::registerFlockOwnerLists<OwnerTables>(registry);
    common::registerFlockOwnerForms<OwnerTables>(registry);
    common::registerFlockLetters<PISMA>(registry);
    // Not a template over OwnerTables: the applications have their own registration, declared in
    // applications.h.
    registerApplications(registry);
}

} // namespace koze
