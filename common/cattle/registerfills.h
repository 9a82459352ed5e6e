#pragma once
// The register engines' maps over the cattle layout Krave and Goveda share:
// the birth register's tables (the calvings Promene, one row per calving with
// the dam IDG and the calf ID_TELETA; the animal register GRLA; the owners,
// places, regional services, the books Knjige and the inseminations Osemen)
// and the heifers both programs make from the register.

#include "common/birthregister/heifers.h"

namespace common::cattle {

common::birthregister::RegisterTables birthRegisterTables();

// A heifer's record from a calving of the register: owner and place from the
// calving, the regional service from the dam, the short identifier, the calf's
// tattoo, birth day, breed (else the dam's), name, sire and the dam's tattoo
// and identifier; a heifer alive, marked as one; born within 548 days, in
// steps of 183, no male nor a calf marked U, I or P.
common::birthregister::HeiferRules heiferRules();

} // namespace common::cattle
