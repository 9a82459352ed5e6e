/*
 * Puts the summary profile on top of the print profile, so that summaries and prints share the
 * same tables and words, and registers the summaries with it.
 */
#include "extractsummaries.h"
#include "extractprint.h"
#include "ovceorders.h"

#include "ovce/dictionary/ovcetables.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce::extracts {

const flock::extracts::FlockSummaryProfile &summaryProfile()
{
    // Calling `printProfile()` here builds that profile first if nobody has asked for it yet, so
    // the order of the calls does not matter.
    static const flock::extracts::FlockSummaryProfile profile =
        flock::extracts::flockSummaryProfile<OvceOrders>(printProfile(),
                                                          {.animals = u"ovce"_s,
                                                           .scanCopy = true,
                                                           .xmlFile = u"c:\\tolvenk\\xml\\specifikacijaODG.XML"_s});
    return profile;
}

void registerExtractSummaries(ui::ProcedureRegistry &registry)
{
    flock::extracts::registerFlockSummaries(registry, summaryProfile());
    // The handler only passes the called name on to `notDefined`, whose answer becomes the
    // response.
    registry.add(u"IspisIzvodZbirniROOkod"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); });
}

} // namespace ovce::extracts
