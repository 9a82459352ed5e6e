/*
 * Hands the caller's procedure registry to each herd-book registration function in turn, so that
 * one outside call makes the area's lists, dialogs and prints known; no state is kept here.
 */
#include "herdbookprocedures.h"

#include "applications.h"
#include "extract.h"
#include "kravefirstcalvers.h"
#include "linearserials.h"
#include "registryviews.h"
#include "reportdatedialog.h"
#include "kraverequestwindows.h"

namespace krave {

void registerHerdBookProcedures(ui::ProcedureRegistry &registry)
{
    herdbook::registerRequestWindows(registry);
    herdbook::registerRegistryViews(registry);
    herdbook::registerReportDateDialog(registry);
    herdbook::registerLinearSerials(registry);
    herdbook::registerFirstCalvers(registry);
    herdbook::registerApplications(registry);
    herdbook::registerExtracts(registry);
}

} // namespace krave
