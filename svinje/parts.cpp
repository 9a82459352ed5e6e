#include "parts.h"

#include "svinje/finance/procedures.h"
#include "svinje/breeders/breeders.h"
#include "svinje/frame/svinjeprocedures.h"
#include "svinje/migration/migration.h"
#include "svinje/owners/procedures.h"
#include "svinje/registers/procedures.h"
#include "svinje/registration/procedures.h"
#include "svinje/registry/procedures.h"
#include "svinje/reproduction/procedures.h"
#include "svinje/shows/procedures.h"
#include "svinje/testing/procedures.h"

#include "platform/ui/procedureregistry.h"

namespace svinje {

void registerParts(ui::ProcedureRegistry &registry)
{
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
