#pragma once
// Goveda's owner profile for the owners engine: cattle owners of TOV_VLASNICI
// (the lists filter on GOVEDA), silver when inactive, red when the last control
// is 32 or more days old or never recorded; deactivating an owner culls his
// live animals with "Prekid kontrole"; the farm hand-off file is marked "Goveda".

#include "common/owners/ownerprofile.h"

namespace goveda {

const common::OwnerProfile &ownerProfile();

// The farm hand-off file: written under this name in the working folder, then
// copied into the data root.
inline constexpr char kFarmFile[] = "regfarmG";
inline constexpr char kFarmCopy[] = "c:\\tolvenk\\regfarmg.tbl";

} // namespace goveda
