// The summaries of the rows sent, per owner: the productivity control counted
// or with its sums and averages, and the culled goats counted.

#include "ereportprocedures.h"

#include "families/flock/ereports/flocksummaries.h"
#include "koze_dict/tables/EIIZLUCEN_O.h"
#include "koze_dict/tables/EIOKP.h"
#include "koze_dict/tables/EISPEC.h"

using namespace Qt::StringLiterals;

namespace koze::ereports {

const flock::ereports::OwnerSummary &ownerSummary(OwnerSummaryKind kind)
{
    // The detailed summary's period days as day/month/two-digit year, as the other summaries print them;
    // the culled goats' summary goes to the preview without asking for the output.
    static const flock::ereports::FlockOwnerSummaries summaries(EIOKP::def(), EIIZLUCEN_O::def(), EISPEC::def(), u"MLEKO"_s,
                                                                u"@D5"_s, false);
    return summaries.of(kind);
}

void registerSummaries(ui::ProcedureRegistry &registry)
{
    flock::ereports::registerFlockOwnerSummaries(registry, &ownerSummary);
}

} // namespace koze::ereports
