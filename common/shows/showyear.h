#pragma once
// The working year of a show: it runs from 1 October of the previous calendar
// year to 30 September of the year that names it, so a day on or after
// 1 October belongs to the next year's shows.

#include <QtCore/QtGlobal>

namespace common::shows {

// The working year a day number belongs to (1 October 2024 -> 2025, 30 September 2024 -> 2024).
int workingYear(qint32 day);
// 1 October of the year before `year`, and 30 September of `year`, as day numbers.
qint32 workingYearStart(int year);
qint32 workingYearEnd(int year);

} // namespace common::shows
