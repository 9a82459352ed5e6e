/*
 * Fills one shared procedure registry by calling the registration function of each part of Krave
 * in turn. The registry is taken by reference and handed on unchanged, so the calls add to the
 * same object and nothing is returned to the caller. The parts describe their own procedures; this
 * code only decides which parts take part in the program.
 */
#include "parts.h"

#include "krave/admin/kraveadminprocedures.h"
#include "krave/breeding/breedingprocedures.h"
#include "krave/bulls/bullprocedures.h"
#include "krave/calvingregister/calvingregisterprocedures.h"
#include "krave/calvings/calvingprocedures.h"
#include "krave/certificates/certificateprocedures.h"
#include "krave/codelists/codelistregistration.h"
#include "krave/ereports/ereportprocedures.h"
#include "krave/finance/kravefinanceprocedures.h"
#include "krave/frame/kraveprocedures.h"
#include "krave/herdbook/herdbookprocedures.h"
#include "krave/lactations/lactationprocedures.h"
#include "krave/laboratory/laboratoryprocedures.h"
#include "krave/letters/letterprocedures.h"
#include "krave/milkrecording/milkrecordingprocedures.h"
#include "krave/owners/ownerprocedures.h"
#include "krave/registers/registerprocedures.h"
#include "krave/registry/registryprocedures.h"
#include "krave/registry/reviews/reviewprocedures.h"
#include "krave/reproduction/kravereproductionprocedures.h"
#include "krave/youngstock/kraveyoungstockprocedures.h"
#include "krave/shows/showprocedures.h"
#include "krave/breeders/breederprocedures.h"
#include "krave/extracts/extractprocedures.h"
#include "krave/linear/linearprocedures.h"

namespace krave {

// A new part needs both its header among the includes and its call in this list; with the header
// alone the code still compiles, but its procedures are not registered from here. No call gives
// back a result that is looked at, so the list runs straight through to its end.
void registerParts(ui::ProcedureRegistry &registry)
{
    registerProcedures(registry);
    registerAdminProcedures(registry);
    registerCodeListProcedures(registry);
    // Not to be confused with registerRegisterProcedures further down: the names differ by two
    // letters, but they are separate functions from separate headers.
    registerRegistryProcedures(registry);
    registerReviewProcedures(registry);
    registerOwnerProcedures(registry);
    registerLetterProcedures(registry);
    registerReproductionProcedures(registry);
    registerBullProcedures(registry);
    registerLactationProcedures(registry);
    registerLaboratoryProcedures(registry);
    registerCalvingProcedures(registry);
    registerCalvingRegisterProcedures(registry);
    registerYoungStockProcedures(registry);
    registerBreedingProcedures(registry);
    registerEReportProcedures(registry);
    registerFinanceProcedures(registry);
    registerCertificateProcedures(registry);
    registerShowProcedures(registry);
    registerMilkRecordingProcedures(registry);
    registerHerdBookProcedures(registry);
    registerRegisterProcedures(registry);
    registerBreedersProcedures(registry);
    registerExtractProcedures(registry);
    registerLinearProcedures(registry);
}

} // namespace krave
