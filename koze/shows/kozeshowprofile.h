#pragma once
// Koze's declaration of the shows (common/shows): the central database's show
// rows `SMOTRAGOO` (the period mark as text), the goat register's latest show,
// three measurement and eight class slots, the two summaries' work tables,
// and the commission records `KZAPO_N_NS`, `KZAPO_NS` over the register, the
// kiddings and the lactations.

#include "families/flock/shows/flockrecords.h"
#include "families/flock/shows/registryshows.h"

namespace data { class Session; }

namespace koze {

// The take of the show rows: the milk always written, the form score and the
// horns taken, a running number above 65,535 refused; no production row.
flock::shows::RegistryShowProfile registryShowProfile();

// Names the two summaries' work tables of the session ("#zzz_smotraroo",
// "#zzz_smotravla").
void nameShowSummaries(data::Session &session);

// The categories KOZA 1 (a doe that has kidded by the record's day), ŠILJEŽE 2
// (a doe that has not, a buck up to 365 days), JARAC 3; class "I" for a goat
// without one; the milk of the latest lactation of the record's year, else the
// register's (`VUNA` in the take-over, `MLEKAKG` in the item form).
flock::shows::FlockRecordProfile recordProfile();

} // namespace koze
