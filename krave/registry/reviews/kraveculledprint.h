#pragma once
// The printed list of culled cows (Cyrillic form): the shared culled-list
// print of families/cattle/herdcounts over Krave's culled list.

#include "families/cattle/herdcounts/culledprint.h"

namespace krave::reviews {

using cattle::herdcounts::CulledPrint;
using cattle::herdcounts::CulledPrintValues;
using cattle::herdcounts::culledPrintDefinition;
using cattle::herdcounts::culledPrintOutput;
using cattle::herdcounts::setCulledPrintOutput;

} // namespace krave::reviews
