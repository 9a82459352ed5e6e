#pragma once
// Krave's tables for the bull service of common/bulls: the bulls, the central
// list and the session's copy of it, the bull check's numbers, and the
// columns that name a bull (the sire of an animal, the bull of an
// insemination, of a calving and of a closed lactation, the sire in a closed
// lactation).

#include "common/bulls/bullservice.h"

namespace data { class Session; }

namespace krave {

const common::BullTables &cowBulls();

// Names the session's own bull-check tables (temporary tables of its
// connection, so that no other workstation sees or rebuilds them).
void nameBullCheckTables(data::Session &session);

} // namespace krave
