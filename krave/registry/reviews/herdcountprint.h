#pragma once
// The printed herd-count forms (common/herdcounts/herdcountprint.h).

#include "common/herdcounts/herdcountprint.h"

namespace krave::reviews {

using common::herdcounts::HerdCountPrint;
using common::herdcounts::HerdCountPrintValues;
using common::herdcounts::herdCountPrintDefinition;

} // namespace krave::reviews
