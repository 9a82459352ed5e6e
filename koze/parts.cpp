#include "parts.h"

#include "koze/breeders/breeders.h"
#include "koze/codelists/codelistprocedures.h"
#include "koze/ereports/ereportprocedures.h"
#include "koze/extracts/extractprocedures.h"
#include "koze/finance/kozefinanceprocedures.h"
#include "koze/frame/kozeprocedures.h"
#include "koze/kidding-register/kiddingregisterprocedures.h"
#include "koze/licensing/licensingprocedures.h"
#include "koze/mating-plans/matingplanprocedures.h"
#include "koze/milk/milkprocedures.h"
#include "koze/milk/kozetable1.h"
#include "koze/pedigree-orders/pedigreeorderprocedures.h"
#include "koze/pedigree-sheets/pedigreesheetprocedures.h"
#include "koze/owners/ownerprocedures.h"
#include "koze/registry/registryprocedures.h"
#include "koze/requests/requestprocedures.h"
#include "koze/shows/showprocedures.h"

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
