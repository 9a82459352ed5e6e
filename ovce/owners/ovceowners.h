#pragma once
// Ovce's owner profile for the owners engine (common/owners/ownerprofile.h):
// the sheep and goats' flag OVCEKOZE, the owner's holding in the central
// registry, and the sheep culled when their owner stops ("Prekid kontrole").

#include "common/owners/ownerprofile.h"

namespace ovce {

const common::OwnerProfile &ownerProfile();

} // namespace ovce
