#pragma once
// Koze's tables as the extract engines name them (common/extracts/extractprofile.h,
// flockextract.h).

#include "common/extracts/extractprofile.h"
#include "families/flock/extracts/flockextract.h"

namespace koze::extracts {

const common::extracts::ExtractProfile &extractProfile();
// The same tables for the flock extract (flockextract.h).
const flock::extracts::FlockExtractTables &flockTables();

} // namespace koze::extracts
