#include "parts.h"

#include "ovce/batches/batchprocedures.h"
#include "ovce/codelists/procedures.h"
#include "ovce/ereports/procedures.h"
#include "ovce/extracts/extractprocedures.h"
#include "ovce/finance/procedures.h"
#include "ovce/frame/ovceprocedures.h"
#include "ovce/frame/perioddialogs.h"
#include "ovce/herdbook/herdbookprocedures.h"
#include "ovce/lambing-register/procedures.h"
#include "ovce/licensing/procedures.h"
#include "ovce/mating-plans/matingplans.h"
#include "ovce/milk-recording/procedures.h"
#include "ovce/owners/procedures.h"
#include "ovce/pedigree-orders/pedigreeorderprocedures.h"
#include "ovce/pedigree-sheets/pedigreesheetprocedures.h"
#include "ovce/pedigree/procedures.h"
#include "ovce/registry/prints.h"
#include "ovce/registry/procedures.h"
#include "ovce/shows/procedures.h"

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
    registerBatchProcedures(registry);
    registerFinanceProcedures(registry);
    registerMatingPlanProcedures(registry);
    registerMilkRecordingProcedures(registry);
    registerPedigreeOrderProcedures(registry);
    registerHerdBookProcedures(registry);
    registerExtractProcedures(registry);
    registerShowProcedures(registry);
    registerEReportProcedures(registry);
    registerLicensingProcedures(registry);
}

} // namespace ovce
