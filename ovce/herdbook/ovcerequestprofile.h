#pragma once
// Ovce's herd-book request over the flock request of common/requests: the
// lines filled from the sheep register (a regular request takes the sheep due
// for the main herd-book, a special one the sheep marked for it), the owner
// rows, the head's totals, the send of the lines under the request's number,
// and the registry that issues the numbers.

#include "families/flock/requests/flockprofile.h"

namespace data { class Dialect; }

namespace ovce::herdbook {

using RequestKind = flock::requests::FlockRequestKind;

// `oneOwner`: the fill of one owner's sheep, which looks a parent up by its tattoo first.
common::requests::RequestProfile requestProfile(const data::Dialect &dialect, RequestKind kind, bool oneOwner = false);

// The main organisation's registry of the sheep and what the fetch writes into the sheep register.
flock::requests::RegistryProfile registryProfile();

} // namespace ovce::herdbook
