#pragma once
// Ovce's tables and words for the small ruminants' pedigree orders
// (families/flock/extracts/flockpedigreeorders.h).

#include "families/flock/extracts/flockpedigreeorders.h"

#include "ovce/dictionary/ovcetables.h"

namespace ovce {

struct SheepPedigree : OvceTables
{
    static const flock::extracts::FlockPedigreeWords &words();
};

using SheepOrders = flock::extracts::FlockPedigreeOrders<SheepPedigree>;

} // namespace ovce
