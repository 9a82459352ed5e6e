#pragma once
// Krave's owner profile for the owners engine of common/owners: owners of
// cattle (`GOVEDA`), silver for an inactive owner and red for one without a
// control in the last 31 days, culling "Prekid kontrole" on deactivation, and
// the rows an animal takes along (calvings on request, closed lactations
// always; inseminations are deleted with it).

#include "common/owners/ownerprofile.h"

namespace krave {

const common::OwnerProfile &ownerProfile();

} // namespace krave
