#pragma once
// Brings the place codes of the animal records into line with the owners'
// table, the correction the places list runs when a breed is chosen:
//
//   A  every animal whose owner exists gets that owner's place;
//   B  every change row whose animal and owner exist gets its owner's place
//      and the animal's current tattoo number (the row keeps its owner);
//   C  every closed lactation whose animal and owner exist gets the place of
//      the owner recorded on it and the animal's current tattoo number. The
//      owner recorded on a closed lactation is history and is never rewritten.
//
// All three run in one transaction: all of them or none.

#include "platform/data/error.h"

namespace data { class Session; }

namespace krave {

struct PlaceCorrectionCounts
{
    int animals = 0;
    int changes = 0;
    int closedLactations = 0;
};

// Runs the correction on the session's organisation database. On failure
// nothing has changed and the error names the step ("#A ", "#B ", "#C ").
data::Result correctPlaces(data::Session &session, PlaceCorrectionCounts *counts = nullptr);

// What the user is told of a correction that failed: that nothing was changed
// and what to do, then the database's code, the step's mark and its words (or
// the platform's own message, as for a lost server).
QString placeCorrectionFailure(const data::Result &failed);

} // namespace krave
