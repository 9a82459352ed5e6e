/*
 * Gathers the procedures of the sheep program into one ui::ProcedureRegistry by passing it through
 * the registration functions of the separate areas, one after another. Nothing is kept here: the
 * registry belongs to the caller, and the entries live in it. The function returns nothing, so a
 * caller gets no report on single registrations. A further area takes part once its header is
 * included and its function is called in the list.
 */
#include "parts.h"

#include "ovce/batches/batchprocedures.h"
#include "ovce/codelists/codelistprocedures.h"
#include "ovce/ereports/ereportprocedures.h"
#include "ovce/extracts/extractprocedures.h"
#include "ovce/finance/ovcefinanceprocedures.h"
#include "ovce/frame/ovceprocedures.h"
#include "ovce/frame/ovceperioddialogs.h"
#include "ovce/herdbook/herdbookprocedures.h"
#include "ovce/lambing-register/lambingregisterprocedures.h"
#include "ovce/licensing/licensingprocedures.h"
#include "ovce/mating-plans/matingplans.h"
#include "ovce/milk-recording/milkrecordingprocedures.h"
#include "ovce/owners/ownerprocedures.h"
#include "ovce/pedigree-orders/pedigreeorderprocedures.h"
#include "ovce/pedigree-sheets/pedigreesheetprocedures.h"
#include "ovce/pedigree/pedigreeprocedures.h"
#include "ovce/registry/prints.h"
#include "ovce/registry/registryprocedures.h"
#include "ovce/shows/showprocedures.h"

#include "platform/ui/procedureregistry.h"

namespace ovce {

void registerParts(ui::ProcedureRegistry &registry)
{
    // The same object goes by reference down the whole list, so the areas share one set of
    // procedure names.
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
