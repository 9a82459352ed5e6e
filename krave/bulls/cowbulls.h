#pragma once
// Krave's tables for the bull service of families/cattle/bulls: the bulls, the central
// list and the session's copy of it, the bull check's numbers, and the
// columns that name a bull (the sire of an animal, the bull of an
// insemination, of a calving and of a closed lactation, the sire in a closed
// lactation).

#include "families/cattle/bulls/bullservice.h"

#include "krave_dict/fwd.h"

namespace data {
class Session;
struct TableDef;
} // namespace data

namespace krave {

const cattle::BullTables &cowBulls();

// The bull check's numbers (XXB's layout) and its copy of the central list
// (BIKOVI_GOOC's layout), each a temporary table of the session's connection
// (#zzz_xxb, #zzz_bikovi_gooc): no other workstation sees or rebuilds them.
const data::TableDef &bullCheckTable();
const data::TableDef &centralCopyTable();
// The session's record buffer of the bull check.
XXB &bullCheckRow(data::Session &session);

} // namespace krave
