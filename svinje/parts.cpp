/*
 * Hands one registry to the registering function of each area in turn, so a caller gets the
 * procedures of them all from the single call to registerParts.
 */
#include "parts.h"

#include "svinje/finance/svinjefinanceprocedures.h"
#include "svinje/breeders/breeders.h"
#include "svinje/frame/svinjeprocedures.h"
#include "svinje/migration/svinjemigration.h"
#include "svinje/owners/ownerprocedures.h"
#include "svinje/registers/registerprocedures.h"
#include "svinje/registration/registrationprocedures.h"
#include "svinje/registry/registryprocedures.h"
#include "svinje/reproduction/svinjereproductionprocedures.h"
#include "svinje/shows/showprocedures.h"
#include "svinje/testing/testingprocedures.h"

#include "platform/ui/procedureregistry.h"

namespace svinje {

void registerParts(ui::ProcedureRegistry &registry)
{
    // A new area needs its include above and its call here. The owner print tests call
    // registerOwnersProcedures themselves, so they would still pass without the call below.
    registerProcedures(registry);
    registerOwnersProcedures(registry);
    registerRegistersProcedures(registry);
    registerRegistryProcedures(registry);
    registerMigrationProcedures(registry);
    registerRegistrationProcedures(registry);
    registerReproductionProcedures(registry);
    registerTestingProcedures(registry);
    registerShowsProcedures(registry);
    registerFinanceProcedures(registry);
    registerBreedersProcedures(registry);
}

} // namespace svinje
