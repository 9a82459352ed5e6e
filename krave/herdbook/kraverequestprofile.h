#pragma once
// Krave's herd-book requests over common/requests: its tables (ZAHTEVHB,
// ZAHTEVHBV, ZAHTEVHBS and the central KRAVE_HBBROJ, KRAVE_HBSTAT), the line
// of an animal with its 95 linear traits, the rules of the automatic fill and
// the take-over of the issued numbers into GRLA.

#include "common/requests/requestprofile.h"

namespace data {
class Dialect;
}

namespace krave::herdbook {

// The profile on a dialect (the line's SQL dates and texts are written through it).
common::requests::RequestProfile requestProfile(const data::Dialect &dialect);

} // namespace krave::herdbook
