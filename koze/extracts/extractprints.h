#pragma once
// Koze's Cyrillic extract of an order line, its supplement, the working prints of an
// owner's goats and the reprints by code (common/extracts/flockextractprint.h), and the
// order's summaries and their XML file (common/extracts/flockextractsummaries.h), with
// the goats' words.

#include "common/extracts/flockextractprint.h"
#include "common/extracts/flockextractsummaries.h"

namespace ui { class ProcedureRegistry; }

namespace koze::extracts {

const common::extracts::FlockPrintProfile &printProfile();
const common::extracts::FlockSummaryProfile &summaryProfile();

void registerExtractPrints(ui::ProcedureRegistry &registry);

} // namespace koze::extracts
