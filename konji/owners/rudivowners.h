#pragma once
// Rudiv's owner profile for the owners engine of common/owners.

#include "common/owners/ownerprofile.h"

namespace rudiv {

// The horse owners of KN_VLASNICI: the program marks and lists its owners by
// `OVCEKOZE` (the flag `KONJI` stays unused), grey when inactive, red while
// active without an ID in the central registry and the registry answered at
// start; a deactivation culls no horse.
const common::OwnerProfile &ownerProfile();

// The registry answered when the program opened its database ("CENTRALNA").
bool centralReached();

} // namespace rudiv
