#pragma once
// Koze's tables and words for the small ruminants' pedigree orders
// (families/flock/extracts/flockpedigreeorders.h) and the take-over by transfer code
// (families/flock/registry/flocktakeover.h).

#include "families/flock/extracts/flockpedigreeorders.h"

#include "koze/dictionary/kozetables.h"

namespace common { struct TakeOverDeclaration; }
namespace flock { struct CodeTakeOverWindowDeclaration; }

namespace koze {

struct GoatPedigree : KozeTables
{
    static const flock::extracts::FlockPedigreeWords &words();
};

using GoatOrders = flock::extracts::FlockPedigreeOrders<GoatPedigree>;

// The goats taken over by transfer code, and the window UvozOOO over it.
const common::TakeOverDeclaration &goatTakeOver();
const flock::CodeTakeOverWindowDeclaration &goatTakeOverWindow();

} // namespace koze
