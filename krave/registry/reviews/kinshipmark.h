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

// Recomputes every mark in one transaction: marks 1 and 2 that no longer hold
// are cleared (other values of TELE are left alone), then the marks are set
// again. A calving needs a date and a bull; an empty sire never matches.
KinshipMarkResult recomputeKinshipMarks(data::Session &session);

} // namespace krave::reviews
