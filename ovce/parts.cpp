#include "parts.h"

#include "ovce/codelists/procedures.h"
#include "ovce/frame/ovceprocedures.h"
#include "ovce/frame/perioddialogs.h"
#include "ovce/lambing-register/procedures.h"
#include "ovce/owners/procedures.h"
#include "ovce/pedigree-orders/procedures.h"
#include "ovce/pedigree-sheets/procedures.h"
#include "ovce/pedigree/procedures.h"
#include "ovce/registry/prints.h"
#include "ovce/registry/procedures.h"

#include "platform/ui/procedureregistry.h"

namespace ovce {

void registerParts(ui::ProcedureRegistry &registry)
{
    registerProcedures(registry);
    registerPeriodDialogs(registry);
    registerCodeListProcedures(registry);
    registerRegistryProcedures(registry);
    registerRegistryPrints(registry);
    registerOwnerProcedures(registry);
    registerPedigreeProcedures(registry);
    registerPedigreeSheetProcedures(registry);
    registerLambingRegisterProcedures(registry);
    registerPedigreeOrderProcedures(registry);
}

} // namespace ovce
