#pragma once
// The herd books' working year: from 1 October of one calendar year to
// 30 September of the next, named by the year it ends in (1 October 2024 to
// 30 September 2025 is 2025). Shows, reviews, herd counts and yields are
// counted by it.

#include <QtCore/QtGlobal>

namespace core {

// The working year a day number belongs to (1 October 2024 -> 2025,
// 30 September 2024 -> 2024).
int workingYear(qint32 day);
// 1 October of the year before `year`, and 30 September of `year`.
qint32 workingYearStart(int year);
qint32 workingYearEnd(int year);

} // namespace core
