#include "parts.h"

#include "koze/breeders/breeders.h"
#include "koze/codelists/procedures.h"
#include "koze/ereports/procedures.h"
#include "koze/extracts/extractprocedures.h"
#include "koze/finance/procedures.h"
#include "koze/frame/kozeprocedures.h"
#include "koze/kidding-register/procedures.h"
#include "koze/licensing/procedures.h"
#include "koze/mating-plans/matingplanprocedures.h"
#include "koze/milk/procedures.h"
#include "koze/milk/table1.h"
#include "koze/pedigree-orders/pedigreeorderprocedures.h"
#include "koze/pedigree-sheets/pedigreesheetprocedures.h"
#include "koze/owners/procedures.h"
#include "koze/registry/procedures.h"
#include "koze/requests/requestprocedures.h"
#include "koze/shows/procedures.h"

#include "platform/ui/procedureregistry.h"

namespace koze {

void registerParts(ui::ProcedureRegistry &registry)
{
    registerProcedures(registry);
    registerRegistryProcedures(registry);
    registerKiddingRegisterProcedures(registry);
    registerMatingPlanProcedures(registry);
    registerTable1Procedures(registry);
    registerMilkProcedures(registry);
    registerPedigreeSheetProcedures(registry);
    registerCodeListProcedures(registry);
    registerOwnerProcedures(registry);
    registerEReportProcedures(registry);
    registerExtractProcedures(registry);
    registerFinanceProcedures(registry);
    registerLicensingProcedures(registry);
    registerRequestProcedures(registry);
    registerBreedersProcedures(registry);
    registerPedigreeOrderProcedures(registry);
    registerShowProcedures(registry);
}

} // namespace koze
