#pragma once
// The kinship mark of calvings (GRLA.TELE): a cow one of whose calvings is by
// her own sire, or by her dam's sire, is marked. 2 when her dam is in the
// register (either sire counts), 1 when it is not (her own sire only).

#include "platform/data/error.h"

namespace data { class Session; }

namespace krave::reviews {

struct KinshipMarkResult
{
    data::Result result;
    int marked = 0;      // animals marked 1 or 2 after the check
};

// Sets the marks in one transaction. A mark once set stays: a cow that no
// longer matches (or has only inseminations left) keeps it, and other values
// of TELE are left alone unless a match sets 1 or 2. A calving needs a date
// and a bull; an empty sire never matches.
KinshipMarkResult recomputeKinshipMarks(data::Session &session);

} // namespace krave::reviews
