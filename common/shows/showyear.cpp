/*
 * Converts between day numbers and working years: 1 October 2024 gives 2025, whose last day is 30
 * September 2025.
 */
#include "showyear.h"

#include "platform/core/daynumber.h"

namespace common::shows {

int workingYear(qint32 day)
{
    return core::monthOf(day) >= 10 ? core::yearOf(day) + 1 : core::yearOf(day);
}

qint32 workingYearStart(int year)
{
    return core::dayNumber(year - 1, 10, 1);
}

qint32 workingYearEnd(int year)
{
    return core::dayNumber(year, 9, 30);
}

} // namespace common::shows
