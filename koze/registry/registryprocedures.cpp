/*
 * Fills one registry with the goat register's procedures: the shared flock windows come first,
 * driven by the goat profile, then each part of the register adds its own entries. The registry is
 * the only thing passed between them, so a new part becomes callable by adding its register
 * function to this list.
 */
#include "registryprocedures.h"

#include "culled.h"
#include "goatprofile.h"
#include "kozekinship.h"
#include "ownerchange.h"
#include "pedigree.h"
#include "retagging.h"
#include "showdeletion.h"
#include "kozeyearlings.h"
#include "prints.h"

#include "families/flock/registry/flockregister.h"

namespace koze {

void registerRegistryProcedures(ui::ProcedureRegistry &registry)
{
    const flock::FlockProfile &profile = goatProfile();
    flock::registerFlockWindows(registry, profile);
    registerRegistryCodeLists(registry);
    registerRegistryDialogs(registry);
    registerRegistryPrints(registry);
    registerCulledProcedures(registry);
    registerOwnerChangeProcedures(registry);
    registerRetaggingProcedures(registry);
    registerKinshipProcedures(registry);
    registerYearlingProcedures(registry);
    registerShowDeletionProcedures(registry);
    registerPedigreeProcedures(registry);
}

} // namespace koze
