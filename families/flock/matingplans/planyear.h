#pragma once
// The plan year and its quarters: plan year Y runs from 1 October of Y-1 to
// 30 September of Y; quarter 1 is October to December of Y-1, quarters 2, 3
// and 4 are January to March, April to June and July to September of Y. A
// period of a male lies inside its quarter, and its female may be put to a
// male only with a licence in force on the period's last day.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace flock::matingplans {

struct QuarterDays
{
    qint32 from = 0;
    qint32 to = 0;
};

// The first and last day of quarter 1 to 4 of the plan year; {0, 0} for another quarter.
QuarterDays quarterDays(int year, int quarter);

// Whether `day` lies in quarter 1 to 4 of the plan year.
bool dayInQuarter(qint32 day, int year, int quarter);

// A licence is in force when its number is not blank and its last valid day
// is 0 (no end) or not before `day`.
bool licenceInForce(const QString &number, qint32 validUntil, qint32 day);

// The age limit of a candidate female: `young` days for a breed whose name
// begins with `youngPrefix` (upper case), else `age`.
int ageLimit(const QString &breed, const QString &youngPrefix, int young, int age);

// The process-wide year and quarter of the plans' lists and prints (quarter 0
// the whole year), as the last completed choice left them.
struct YearQuarter
{
    int year = 0;
    int quarter = 0;
};
YearQuarter chosenYearQuarter();
void setChosenYearQuarter(YearQuarter choice);

} // namespace flock::matingplans
