#pragma once
// The period and the first-lambing switch of a regular request's fill, which
// PeriodZaHB edits (common/requests/flockperiod.h).

#include "common/requests/flockperiod.h"

namespace ovce::herdbook {

using common::requests::FillPeriod;
using common::requests::fillPeriod;
using common::requests::setFillPeriod;

} // namespace ovce::herdbook
