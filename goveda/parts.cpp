/*
 * Passes one procedure registry through the registration function of each part of the program, so
 * that windows, lists and reports become callable under the names the parts give them. The
 * function keeps no state of its own and returns nothing; what it leaves behind is what the parts
 * have put into the caller's registry. A part that adds procedures in its own registration
 * function reaches the program through a call here.
 */
#include "parts.h"

#include "goveda/breeders/breederprocedures.h"
#include "goveda/breeding/breedingprocedures.h"
#include "goveda/calvings/calvingprocedures.h"
#include "goveda/certificates/certificateprocedures.h"
#include "goveda/codelists/codelistprocedures.h"
#include "goveda/extracts/extractprocedures.h"
#include "goveda/finance/govedafinanceprocedures.h"
#include "goveda/frame/govedaprocedures.h"
#include "goveda/herdbook/herdbookprocedures.h"
#include "goveda/shows/showprocedures.h"
#include "goveda/owners/ownerprocedures.h"
#include "goveda/registry/registryprocedures.h"
#include "goveda/registry/herdprocedures.h"
#include "goveda/registry/owneranimalprocedures.h"
#include "goveda/reviews/reviewprocedures.h"
#include "goveda/youngstock/govedayoungstockprocedures.h"
#include "goveda/requests/requestprocedures.h"
#include "goveda/pedigrees/pedigreeprocedures.h"

#include "platform/ui/procedureregistry.h"

namespace goveda {

void registerParts(ui::ProcedureRegistry &registry)
{
    registerProcedures(registry);
    registerBreedingProcedures(registry);
    registerCodeListProcedures(registry);
    registerFinanceProcedures(registry);
    registerRegistryProcedures(registry);
    registerOwnerProcedures(registry);
    registerCalvingProcedures(registry);
    registerReviewProcedures(registry);
    registerYoungStockProcedures(registry);
    registerCertificateProcedures(registry);
    registerHerdBookProcedures(registry);
    registerShowProcedures(registry);
    registerOwnerAnimalProcedures(registry);
    registerHerdChangeProcedures(registry);
    registerBreedersProcedures(registry);
    registerRequestProcedures(registry);
    registerExtractProcedures(registry);
    // One call covers the pedigree orders, the culling form, the request report and the origin
    // data: registerPedigreeProcedures calls registerOriginDataProcedures itself, so the latter
    // needs no line here.
    registerPedigreeProcedures(registry);
}

} // namespace goveda
