#pragma once
// Koze's milk-recording runs without windows: the family's runs
// (families/flock/milkrecording/flockmilkruns.h) over Koze's tables, the send
// file "_kupareno_<from>_<to>.txt". The windows drive them; the tests call
// them directly.

#include "families/flock/milkrecording/flockmilkruns.h"

namespace koze {

// The runs over Koze's tables, kept for the program's life.
flock::FlockMilkRuns &milkRuns();

} // namespace koze
