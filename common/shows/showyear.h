#pragma once
// The working year of a show: the herd books' working year (1 October of the
// previous calendar year to 30 September of the year that names it), so a day
// on or after 1 October belongs to the next year's shows.

#include "platform/core/workingyear.h"

namespace common::shows {

using core::workingYear;
using core::workingYearEnd;
using core::workingYearStart;

} // namespace common::shows
