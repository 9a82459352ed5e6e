#pragma once
// Day numbers and clock values: how dates and times are held in records.
//
// A date is a whole number of days, day 4 being 1 January 1801 (so day 1 is
// 29 December 1800); 0 means "no date". A time of day is a clock value:
// hundredths of a second since midnight plus one; 0 means "no time".

#include <QtCore/QDate>
#include <QtCore/QTime>

namespace core {

constexpr qint32 kNoDate = 0;
constexpr qint32 kNoTime = 0;

// The day number of a calendar date; 0 for an invalid date.
qint32 dayNumber(const QDate &date);
qint32 dayNumber(int year, int month, int day);
// The calendar date of a day number; an invalid QDate for 0 or less.
QDate dateOf(qint32 day);

// 0 = Sunday ... 6 = Saturday, as the old runtime numbered weekdays.
int weekday(qint32 day);
// Day, month and year parts of a day number (0 for no date).
int dayOfMonth(qint32 day);
int monthOf(qint32 day);
int yearOf(qint32 day);
bool isLeapYear(int year);
int daysInMonth(int year, int month);
// The last day of the month in which `day` falls.
qint32 lastDayOfMonth(qint32 day);
// Adds whole months (or years); a day past the end of the target month is
// moved back to that month's last day (31 January + 1 month = 28/29 February).
qint32 addMonths(qint32 day, int months);
qint32 addYears(qint32 day, int years);

// Clock values.
qint32 clockValue(const QTime &time);
qint32 clockValue(int hours, int minutes, int seconds = 0, int hundredths = 0);
QTime timeOf(qint32 clock);
int hoursOf(qint32 clock);
int minutesOf(qint32 clock);
int secondsOf(qint32 clock);

} // namespace core
