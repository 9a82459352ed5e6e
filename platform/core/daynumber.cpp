/*
 * Converts between calendar dates and day numbers, and between times and clock values, with QDate
 * and QTime doing the calendar work. Zero or less counts as absent when a number is read, and
 * calculations on an absent date return kNoDate.
 */
#include "daynumber.h"

namespace core {

namespace {
// Julian day of day number 0 (28 December 1800): 1 January 1801 is Julian
// day 2,378,862. A constant, so that static initialisers elsewhere may convert dates.
constexpr qint64 kEpochJulian = 2378862 - 4;
} // namespace

qint32 dayNumber(const QDate &date)
{
    if (!date.isValid())
        return kNoDate;
    // 28 December 1800 and earlier dates give 0 or less, which dateOf() reads as no date.
    return qint32(date.toJulianDay() - kEpochJulian);
}

qint32 dayNumber(int year, int month, int day)
{
    return dayNumber(QDate(year, month, day));
}

QDate dateOf(qint32 day)
{
    if (day <= 0)
        return QDate();
    return QDate::fromJulianDay(kEpochJulian + day);
}

// Adding 7 before the second remainder keeps negative days in range: -1 gives 6.
int weekday(qint32 day)
{
    // Day 4 (1 January 1801) was a Thursday.
    return int(((qint64(day) % 7) + 7) % 7);
}

int dayOfMonth(qint32 day) { return day > 0 ? dateOf(day).day() : 0; }
int monthOf(qint32 day) { return day > 0 ? dateOf(day).month() : 0; }
int yearOf(qint32 day) { return day > 0 ? dateOf(day).year() : 0; }

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

qint32 lastDayOfMonth(qint32 day)
{
    const QDate d = dateOf(day);
    if (!d.isValid())
        return kNoDate;
    return dayNumber(d.year(), d.month(), daysInMonth(d.year(), d.month()));
}

qint32 addMonths(qint32 day, int months)
{
    const QDate d = dateOf(day);
    if (!d.isValid())
        return kNoDate;
    // Months are counted from year 0 with January as 0. For 31 January 1900 plus 1 month the total
    // is 22801: year 1900, month 2, and the day is cut to 28.
    int total = d.year() * 12 + (d.month() - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    return dayNumber(year, month, qMin(d.day(), daysInMonth(year, month)));
}

qint32 addYears(qint32 day, int years)
{
    return addMonths(day, years * 12);
}

qint32 clockValue(const QTime &time)
{
    if (!time.isValid())
        return kNoTime;
    // Milliseconds below a hundredth are dropped; the + 1 makes midnight 1, distinct from kNoTime.
    return time.msecsSinceStartOfDay() / 10 + 1;
}

qint32 clockValue(int hours, int minutes, int seconds, int hundredths)
{
    return ((hours * 60 + minutes) * 60 + seconds) * 100 + hundredths + 1;
}

QTime timeOf(qint32 clock)
{
    if (clock <= 0)
        return QTime();
    // A value past the day's end wraps round: 8640001 is midnight again.
    return QTime::fromMSecsSinceStartOfDay(((clock - 1) * 10) % 86400000);
}

int hoursOf(qint32 clock) { return clock > 0 ? (clock - 1) / 360000 : 0; }
int minutesOf(qint32 clock) { return clock > 0 ? (clock - 1) / 6000 % 60 : 0; }
int secondsOf(qint32 clock) { return clock > 0 ? (clock - 1) / 100 % 60 : 0; }

} // namespace core
