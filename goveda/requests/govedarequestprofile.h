#pragma once
// Goveda's requests for entry into the main herd-book over common/requests:
// the cattle request as Krave declares it, on Goveda's tables (ZAHTEVHB,
// ZAHTEVHBV, the 39-column ZAHTEVHBS, the central HBBROJ and HBSTAT, the
// numbers given read from the central KRAVE_HBBROJ), a line built from GRLA
// with its four linear scores.

#include "common/requests/requestprofile.h"

namespace data {
class Dialect;
}

namespace goveda {

common::requests::RequestProfile govedaRequestProfile(const data::Dialect &dialect);

} // namespace goveda
