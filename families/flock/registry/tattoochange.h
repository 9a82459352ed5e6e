#pragma once
// A new tattoo for one animal of the flock register: its own row, the births
// it stands in as dam or sire under its owner and its production rows, and
// for a male the sire-line tattoo columns of its owner's animals (tattoos
// repeat across owners, so other owners' animals keep theirs) unless the
// profile keeps them; one
// transaction, so a failure leaves everything as it was.

#include "platform/data/error.h"

#include <QtCore/QString>

namespace data {
class Session;
}

namespace flock {

struct FlockProfile;

struct TattooChangeResult
{
    data::Result result;   // a failure: nothing was written
    int rows = 0;          // birth and production rows changed
};

// Gives the animal `id` the tattoo `newTattoo`. Its old tattoo, owner and sex
// are read from its row; an animal that is not there changes nothing (the
// result's error is the fetch's).
TattooChangeResult changeTattoo(data::Session &session, const FlockProfile &profile, const QString &id,
                                const QString &newTattoo);

// The yearlings' tattoos put right from the births of the period (both days
// included): a yearling whose identifier a birth row of the period names
// takes that row's tattoo; one that rows of the period name with different
// tattoos is left as it is. One statement.
struct TattooCorrection
{
    data::Result result;
    int changed = 0;   // yearlings given another tattoo
    int left = 0;      // yearlings named with different tattoos, left
};
TattooCorrection correctYearlingTattoos(data::Session &session, const FlockProfile &profile, qint32 from, qint32 to);

} // namespace flock
