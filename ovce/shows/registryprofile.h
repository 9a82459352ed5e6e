#pragma once
// Ovce's declaration of the central registry's shows (common/shows): the
// registry's show rows, the sheep register's latest show, its three
// measurement and eight class slots, the wool rows, the owners and offices,
// the two summaries' work tables, and the made-up wool and shearing days.

#include "families/flock/shows/flockrecords.h"
#include "families/flock/shows/registryshows.h"

namespace data { class Session; }

namespace ovce {

flock::shows::RegistryShowProfile registryShowProfile();

// Names the two summaries' work tables of the session ("#zzz_smotraroo",
// "#zzz_smotravla").
void nameShowSummaries(data::Session &session);

} // namespace ovce

namespace ovce {

// The commission records over `KZAPO_N_NS` and `KZAPO_NS`: the categories
// OVCA 1, ŠILJEŽE 2 (a ram up to 365 days), OVAN 3; class "I" for a sheep
// without one; the shearing day 10 to 20 days before the show.
flock::shows::FlockRecordProfile recordProfile();

} // namespace ovce
