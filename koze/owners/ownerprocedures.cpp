/*
 * Binds the shared flock templates to Koze's tables and setup, entering the resulting owner
 * procedures in the caller's registry, then adds the goat applications.
 */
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
    flock::registerFlockOwners<OwnerTables>(registry);
    flock::registerFlockOwnerLists<OwnerTables>(registry);
    flock::registerFlockOwnerForms<OwnerTables>(registry);
    // PISMA is not among the tables of OwnerTables, so the letters take it directly.
    flock::registerFlockLetters<PISMA>(registry);
    registerApplications(registry);
}

} // namespace koze
