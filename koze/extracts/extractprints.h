#pragma once
// Koze's Cyrillic extract of an order line, its supplement, the working prints of an
// owner's goats and the reprints by code (families/flock/extracts/flockextractprint.h), and the
// order's summaries and their XML file (families/flock/extracts/flockextractsummaries.h), with
// the goats' words.

#include "families/flock/extracts/flockextractprint.h"
#include "families/flock/extracts/flockextractsummaries.h"

namespace ui { class ProcedureRegistry; }

namespace koze::extracts {

const flock::extracts::FlockPrintProfile &printProfile();
const flock::extracts::FlockSummaryProfile &summaryProfile();

void registerExtractPrints(ui::ProcedureRegistry &registry);

} // namespace koze::extracts
