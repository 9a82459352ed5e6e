#include "parts.h"

#include "krave/admin/procedures.h"
#include "krave/breeding/procedures.h"
#include "krave/bulls/procedures.h"
#include "krave/calvingregister/procedures.h"
#include "krave/calvings/procedures.h"
#include "krave/certificates/procedures.h"
#include "krave/codelists/procedures.h"
#include "krave/ereports/procedures.h"
#include "krave/finance/procedures.h"
#include "krave/frame/kraveprocedures.h"
#include "krave/herdbook/procedures.h"
#include "krave/lactations/procedures.h"
#include "krave/laboratory/procedures.h"
#include "krave/letters/procedures.h"
#include "krave/milkrecording/procedures.h"
#include "krave/owners/procedures.h"
#include "krave/registers/procedures.h"
#include "krave/registry/procedures.h"
#include "krave/registry/reviews/procedures.h"
#include "krave/reproduction/procedures.h"
#include "krave/youngstock/procedures.h"
#include "krave/shows/procedures.h"
#include "krave/breeders/procedures.h"
#include "krave/extracts/procedures.h"
#include "krave/linear/procedures.h"

namespace krave {

void registerParts(ui::ProcedureRegistry &registry)
{
    registerProcedures(registry);
    registerAdminProcedures(registry);
    registerCodeListProcedures(registry);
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
