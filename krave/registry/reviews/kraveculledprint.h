#pragma once
// The printed list of culled cows (Cyrillic form): the shared culled-list
// print of families/cattle/herdcounts over Krave's culled list.

#include "families/cattle/herdcounts/culledprint.h"

namespace krave::reviews {

using common::herdcounts::CulledPrint;
using common::herdcounts::CulledPrintValues;
using common::herdcounts::culledPrintDefinition;
using common::herdcounts::culledPrintOutput;
using common::herdcounts::setCulledPrintOutput;

} // namespace krave::reviews
