#pragma once
// The period and the first-lambing switch of a regular request's fill, which
// PeriodZaHB edits (families/flock/requests/flockperiod.h).

#include "families/flock/requests/flockperiod.h"

namespace ovce::herdbook {

using common::requests::FillPeriod;
using common::requests::fillPeriod;
using common::requests::setFillPeriod;

} // namespace ovce::herdbook
