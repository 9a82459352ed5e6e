#pragma once
// The health review: the treatments of a period for the animals of one breed
// in one regional organisation (breed RHF is not merged into HF here), as a
// list and as the printed form signed by the organisation: Krave's tables
// over families/cattle/herdcounts/healthreview.h.

#include "families/cattle/herdcounts/healthreview.h"

namespace krave::reviews {

using cattle::herdcounts::HealthPrint;
using cattle::herdcounts::HealthPrintValues;
using cattle::herdcounts::HealthQuery;
using cattle::herdcounts::healthPrintDefinition;

// The view's tables: LECENJE (0), GRLA (1), VLASNICI (2), MESTA (3).
data::Condition prepareHealthView(data::View &view, const HealthQuery &query);

} // namespace krave::reviews
