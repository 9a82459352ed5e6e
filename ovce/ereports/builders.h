#pragma once
// Ovce's e-reports: the request periods of the sheep (EIZAHTEVOOO, GRLA
// "Ovce") and the five reports a period's send replaces in the central
// database: productivity control (EIOKP), the lambing register (EIREGO),
// commission records (EIOKZ), culled sheep (EIIZLUCEN_O) and pairings
// (EISPAR_O).

#include "families/flock/ereports/smallruminants.h"

namespace ovce::ereports {

// The tables the reports and their views read.
const flock::ereports::SmallRuminantTables &tables();

// The kinds, their names, reports and views.
const flock::ereports::RequestProfile &requestProfile();

} // namespace ovce::ereports
