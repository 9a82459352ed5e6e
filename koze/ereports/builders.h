#pragma once
// Koze's e-reports: the request periods of the goats (EIZAHTEVOOO, GRLA
// "Koze") and the six reports a period's send replaces in the central
// database: productivity control (EIOKP_K), the kidding register (EIREGO_K),
// commission records (EIOKZ_K), culled goats (EIIZLUCEN_K), matings
// (EISPAR_K) and closed lactations (EIKL_K).

#include "families/flock/ereports/smallruminants.h"

namespace koze::ereports {

const flock::ereports::SmallRuminantTables &tables();

// The lactations closed in the period (kind "L"), one row per goat and lactation.
common::ereports::CentralReport lactationReport();

// The kinds 1, 2, 3, 4, 5, S, I and L, their names, reports and views.
const flock::ereports::RequestProfile &requestProfile();

} // namespace koze::ereports
