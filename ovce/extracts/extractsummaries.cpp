#include "extractsummaries.h"
#include "extractprint.h"

#include "ovce/dictionary/ovcetables.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce::extracts {

namespace {

struct SheepLines
{
    HERDBOOK_FLOCK_TABLE_NAMES(ovce);
};

} // namespace

const common::extracts::FlockSummaryProfile &summaryProfile()
{
    static const common::extracts::FlockSummaryProfile profile =
        common::extracts::flockSummaryProfile<SheepLines>(printProfile(),
                                                          {.animals = u"ovce"_s,
                                                           .xmlFile = u"c:\\tolvenk\\xml\\specifikacijaODG.XML"_s});
    return profile;
}

void registerExtractSummaries(ui::ProcedureRegistry &registry)
{
    common::extracts::registerFlockSummaries(registry, summaryProfile());
    registry.add(u"IspisIzvodZbirniROOkod"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); });
}

} // namespace ovce::extracts
