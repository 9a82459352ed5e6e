#include "parts.h"

#include "goveda/breeders/procedures.h"
#include "goveda/breeding/procedures.h"
#include "goveda/calvings/procedures.h"
#include "goveda/certificates/procedures.h"
#include "goveda/codelists/procedures.h"
#include "goveda/extracts/procedures.h"
#include "goveda/finance/procedures.h"
#include "goveda/frame/govedaprocedures.h"
#include "goveda/herdbook/procedures.h"
#include "goveda/shows/procedures.h"
#include "goveda/owners/procedures.h"
#include "goveda/registry/procedures.h"
#include "goveda/registry/herdprocedures.h"
#include "goveda/registry/owneranimalprocedures.h"
#include "goveda/reviews/procedures.h"
#include "goveda/youngstock/procedures.h"
#include "goveda/requests/procedures.h"
#include "goveda/pedigrees/procedures.h"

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
    registerPedigreeProcedures(registry);
}

} // namespace goveda
