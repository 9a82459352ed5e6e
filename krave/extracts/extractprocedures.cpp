/*
 * Passes one procedure registry through the registration function of each group of extract windows
 * and prints, so that a new group becomes callable by name once its own function is added to this
 * sequence.
 */
#include "extractprocedures.h"

#include "kraveorderwindows.h"
#include "kravepedigreefile.h"
#include "kravepedigreeorders.h"
#include "kravepedigreeprints.h"
#include "extract300windows.h"
#include "bycode.h"
#include "smallprocedures.h"
#include "kravesummaries.h"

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
