/*
 * From October on, a day counts to the next calendar year; both bounds are inclusive.
 */
#include "workingyear.h"

#include "daynumber.h"

namespace core {

int workingYear(qint32 day)
{
    return monthOf(day) >= 10 ? yearOf(day) + 1 : yearOf(day);
}

qint32 workingYearStart(int year)
{
    return dayNumber(year - 1, 10, 1);
}

qint32 workingYearEnd(int year)
{
    return dayNumber(year, 9, 30);
}

} // namespace core
