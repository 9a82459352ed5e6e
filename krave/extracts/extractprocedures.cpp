#include "extractprocedures.h"

#include "orderwindows.h"
#include "pedigreefile.h"
#include "pedigreeorders.h"
#include "pedigreeprints.h"
#include "extract300windows.h"
#include "bycode.h"
#include "smallprocedures.h"
#include "summaries.h"

namespace krave {

void registerExtractProcedures(ui::ProcedureRegistry &registry)
{
    extracts::registerOrderWindows(registry);
    extracts::registerSmallProcedures(registry);
    extracts::registerPedigreeFile(registry);
    extracts::registerPedigreeOrders(registry);
    extracts::registerPedigreePrints(registry);
    extracts::registerExtract300(registry);
    extracts::registerByCode(registry);
    extracts::registerSummaries(registry);
}

} // namespace krave
