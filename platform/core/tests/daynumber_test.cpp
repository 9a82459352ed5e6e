/*
 * Checks the numbers that stand for dates and times, the replaceable clock that hands them out,
 * and the Serbian letter order. Days and times are both plain integers in which 0 means none, and
 * the functions that take a day number have to pass that 0 through instead of computing with it.
 * The clock tests build on the conversions: they compare the clock's integers with values from
 * dayNumber and clockValue.
 */
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/serbiantext.h"

#include <gtest/gtest.h>

using namespace core;

struct DayCase { int year, month, day; qint32 number; };

class DayNumberCases : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayNumberCases, ConvertsBothWays)
{
    const DayCase c = GetParam();
    EXPECT_EQ(dayNumber(c.year, c.month, c.day), c.number);
    EXPECT_EQ(dateOf(c.number), QDate(c.year, c.month, c.day));
}

// Day 1 is 29 December 1800, so 30 and 31 December are 2 and 3, and 1 January 1801 is 4. The last
// day of 1801 is then 4 + 364 = 368. The pairs around February 1900 and 2000 catch a leap year
// rule that looks only at division by 4 or by 100.
INSTANTIATE_TEST_SUITE_P(Calendar, DayNumberCases, ::testing::Values(
    DayCase{1800, 12, 29, 1},
    DayCase{1801, 1, 1, 4},
    DayCase{1801, 12, 31, 368},
    DayCase{1900, 2, 28, 36221},
    DayCase{1900, 3, 1, 36222},      // 1900 is not a leap year
    DayCase{2000, 1, 1, 72687},
    DayCase{2000, 2, 29, 72746},     // 2000 is
    DayCase{2025, 10, 15, 82106},
    DayCase{2100, 12, 31, 109576}),
    [](const ::testing::TestParamInfo<DayCase> &info) {
        const DayCase &c = info.param;
        // Test names may hold only letters, digits and underscores, so the date is written as
        // d2000_02_29.
        return QStringLiteral("d%1_%2_%3").arg(c.year).arg(c.month, 2, 10, QChar(u'0'))
            .arg(c.day, 2, 10, QChar(u'0')).toStdString();
    });

TEST(DayNumber, ZeroAndInvalidMeanNoDate)
{
    EXPECT_FALSE(dateOf(0).isValid());
    EXPECT_FALSE(dateOf(-5).isValid());
    EXPECT_EQ(dayNumber(QDate()), 0);
    EXPECT_EQ(yearOf(0), 0);
    EXPECT_EQ(lastDayOfMonth(0), 0);
    EXPECT_EQ(addMonths(0, 3), 0);
}

TEST(DayNumber, WeekdayCountsFromSunday)
{
    EXPECT_EQ(weekday(4), 4);                                // Thursday 1 January 1801
    // Qt counts Monday as 1 to Sunday as 7; the remainder by 7 turns Sunday into 0 and leaves the
    // others. Fourteen days in a row meet each weekday twice.
    for (qint32 d = 72687; d < 72687 + 14; ++d)
        EXPECT_EQ(weekday(d), dateOf(d).dayOfWeek() % 7) << d;
}

TEST(DayNumber, MonthArithmeticClampsToMonthEnd)
{
    EXPECT_EQ(addMonths(dayNumber(2024, 1, 31), 1), dayNumber(2024, 2, 29));
    EXPECT_EQ(addMonths(dayNumber(2023, 1, 31), 1), dayNumber(2023, 2, 28));
    EXPECT_EQ(addMonths(dayNumber(2023, 3, 15), -3), dayNumber(2022, 12, 15));
    // 29 February has no counterpart in 2025, so adding a year also falls back to the month's last
    // day.
    EXPECT_EQ(addYears(dayNumber(2024, 2, 29), 1), dayNumber(2025, 2, 28));
    EXPECT_EQ(lastDayOfMonth(dayNumber(2100, 2, 3)), dayNumber(2100, 2, 28));
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    // A month outside 1 to 12 has no days.
    EXPECT_EQ(daysInMonth(2023, 13), 0);
}

TEST(ClockValue, HundredthsSinceMidnightPlusOne)
{
    EXPECT_EQ(clockValue(0, 0), 1);
    // 15:30:12 is 55812 seconds, so 5581200 hundredths, plus 1. The added 1 keeps midnight at 1
    // and leaves 0 free for "no time".
    EXPECT_EQ(clockValue(QTime(15, 30, 12)), 5581201);
    EXPECT_EQ(clockValue(23, 59, 59, 99), 8640000);
    EXPECT_EQ(timeOf(5581201), QTime(15, 30, 12));
    EXPECT_FALSE(timeOf(0).isValid());
    EXPECT_EQ(hoursOf(5581201), 15);
    EXPECT_EQ(minutesOf(5581201), 30);
    EXPECT_EQ(secondsOf(5581201), 12);
}

TEST(Clock, FixedClockIsUsedWhileInstalled)
{
    FixedClock fixed(QDateTime(QDate(2025, 10, 15), QTime(8, 0)), 42);
    {
        // The guard installs the clock for this block only; the comparison of addresses after it
        // shows that the former clock is back.
        ClockOverride guard(fixed);
        EXPECT_EQ(Clock::current().today(), 82106);
        EXPECT_EQ(Clock::current().clockNow(), clockValue(8, 0));
        const qint32 r = Clock::current().random(1, 999);
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 999);
    }
    EXPECT_NE(&Clock::current(), &fixed);
}

// The system clock's day and time of day are the local ones, summer time
// included, though it reads the zone only once.
TEST(Clock, SystemClockGivesTheLocalDayAndTime)
{
    Clock &system = Clock::current();
    for (int i = 0; i < 3; ++i) {
        const QDateTime before = QDateTime::currentDateTime();
        const qint32 day = system.today(), clock = system.clockNow();
        const QDateTime after = QDateTime::currentDateTime();
        // The day and the time come from two calls, so they belong together only if no midnight
        // fell between the outer readings.
        if (before.date() != after.date())
            continue;   // across midnight: once more
        EXPECT_EQ(day, dayNumber(before.date()));
        // The clock's reading must lie between the two taken around it, with one hundredth allowed
        // on either side for rounding.
        EXPECT_GE(clock, clockValue(before.time()) - 1);
        EXPECT_LE(clock, clockValue(after.time()) + 1);
        return;
    }
}

TEST(SerbianText, FoldsAndOrdersSerbianLetters)
{
    EXPECT_EQ(serbianUpper(QStringLiteral("čćžšđ")), QStringLiteral("ČĆŽŠĐ"));
    EXPECT_EQ(serbianLower(QStringLiteral("ЉУБИЦА")), QStringLiteral("љубица"));
    EXPECT_EQ(serbianFold(QStringLiteral("Đurić  ")), QStringLiteral("ĐURIĆ"));
    EXPECT_EQ(serbianCompare(QStringLiteral("čačak"), QStringLiteral("ČAČAK ")), 0);
    // Č is a letter of its own after C, not a C with a mark: compared as plain letters, "Cer"
    // would come after "Cacak". The pairs below do the same for Ć, Đ and Ž.
    EXPECT_LT(serbianCompare(QStringLiteral("Cer"), QStringLiteral("Čačak")), 0);
    EXPECT_LT(serbianCompare(QStringLiteral("Čačak"), QStringLiteral("Ćuprija")), 0);
    EXPECT_LT(serbianCompare(QStringLiteral("Ćuprija"), QStringLiteral("Despotovac")), 0);
    EXPECT_LT(serbianCompare(QStringLiteral("Dub"), QStringLiteral("Đala")), 0);
    EXPECT_LT(serbianCompare(QStringLiteral("Đala"), QStringLiteral("Ečka")), 0);
    EXPECT_LT(serbianCompare(QStringLiteral("Zrenjanin"), QStringLiteral("Žabalj")), 0);
    // The last argument turns off the folding of case.
    EXPECT_NE(serbianCompare(QStringLiteral("a"), QStringLiteral("A"), false), 0);
    EXPECT_TRUE(equalIgnoringTrailingBlanks(QStringLiteral("AB  "), QStringLiteral("AB")));
}
