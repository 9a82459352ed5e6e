#pragma once
// The herd counts' profile over the cattle tables.

#include "common/herdcounts/healthreview.h"
#include "common/herdcounts/herdcount.h"

namespace common::cattle {

// The counts over GRLA, VLASNICI, MESTA, Promene, Osemen and DANI into GODOBR,
// OBRTD and GODOBRG, with the cattle values and the calves marked "P" left out
// per office. The program names its work tables for the session, the mark
// left out per holding and its switches.
common::herdcounts::HerdCountProfile herdCountProfile();

// The health review over LECENJE, GRLA, VLASNICI, MESTA and Sluzbe.
common::herdcounts::HealthTables healthTables();

} // namespace common::cattle
