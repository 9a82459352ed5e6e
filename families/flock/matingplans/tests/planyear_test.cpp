// The plan year's quarters, the period's checks, the candidates' age limit
// and the kinship of a planned pair.

#include "families/flock/calvings/kinship.h"
#include "families/flock/matingplans/pairkinship.h"
#include "families/flock/matingplans/planyear.h"

#include "platform/core/daynumber.h"

#include <gtest/gtest.h>

namespace planyear_test {

using namespace flock::matingplans;

qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

TEST(PlanYear, QuartersRunFromOctoberOfThePreviousYear)
{
    // Plan year 2024 opens on 1 October 2023 and its four quarters follow without a gap. A quarter
    // outside 1 to 4, such as 0 or 5, gives 0 for both ends.
    const struct { int year, quarter; qint32 from, to; } cases[] = {
        {2024, 1, day(2023, 10, 1), day(2023, 12, 31)}, {2024, 2, day(2024, 1, 1), day(2024, 3, 31)},
        {2024, 3, day(2024, 4, 1), day(2024, 6, 30)},   {2024, 4, day(2024, 7, 1), day(2024, 9, 30)},
        {2024, 0, 0, 0},                                {2024, 5, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quarter);
        EXPECT_EQ(quarterDays(c.year, c.quarter).from, c.from);
        EXPECT_EQ(quarterDays(c.year, c.quarter).to, c.to);
    }
}

TEST(PlanYear, ADayBelongsToItsQuarterOfThePlanYear)
{
    // 15 November 2024 belongs to plan year 2025, whose quarter 1 runs from 1 October to 31
    // December 2024.
    EXPECT_TRUE(dayInQuarter(day(2024, 11, 15), 2025, 1));
    EXPECT_FALSE(dayInQuarter(day(2024, 11, 15), 2024, 1));
    EXPECT_TRUE(dayInQuarter(day(2025, 6, 30), 2025, 3));
    EXPECT_FALSE(dayInQuarter(day(2025, 7, 1), 2025, 3));
    EXPECT_FALSE(dayInQuarter(day(2025, 7, 1), 2025, 5));
}

TEST(PlanYear, LicenceInForceOnThePeriodsLastDay)
{
    const qint32 to = day(2025, 3, 31);
    // A blank number is no licence, even with an end date past the period. An end of 0 sets no
    // limit; otherwise the licence must reach the last day itself, so 30 March fails and 31 March
    // passes.
    EXPECT_FALSE(licenceInForce(QStringLiteral(" "), day(2026, 1, 1), to));
    EXPECT_TRUE(licenceInForce(QStringLiteral("12"), 0, to));
    EXPECT_FALSE(licenceInForce(QStringLiteral("12"), to - 1, to));
    EXPECT_TRUE(licenceInForce(QStringLiteral("12"), to, to));
}

TEST(PlanYear, AgeLimitByTheBreedsFirstLetter)
{
    // Case is ignored, so romanovska with the letter R takes 210. Another first letter, or no
    // letter to compare with, gives 300.
    EXPECT_EQ(ageLimit(QStringLiteral("romanovska"), QStringLiteral("R"), 210, 300), 210);
    EXPECT_EQ(ageLimit(QStringLiteral("PRAMENKA"), QStringLiteral("R"), 210, 300), 300);
    EXPECT_EQ(ageLimit(QStringLiteral("ROMANOVSKA"), QString(), 210, 300), 300);
}

TEST(PairKinship, TheLastMatchWinsAndABlankNeverMatches)
{
    // Both pedigrees are carried from check to check, so each expectation depends on the
    // assignments before it.
    flock::KinshipPedigree male, female;
    EXPECT_EQ(pairKinship(QStringLiteral("R1"), male, female), QStringLiteral("OK"));
    // Blank on the male's side never matches, even a blank on the female's.
    EXPECT_EQ(pairKinship(QString(), male, female), QStringLiteral("OK"));
    // The trailing blanks must neither prevent the match nor show up in the answer.
    female.o = QStringLiteral("R1  ");
    EXPECT_EQ(pairKinship(QStringLiteral("R1"), male, female), QStringLiteral("O O - Srodstvo? R1"));
    // Her sire is his sire and her dam his dam: the later rule.
    male.o = QStringLiteral("S1");
    male.m = QStringLiteral("D1");
    female.o = QStringLiteral("S1");
    female.m = QStringLiteral("D1");
    EXPECT_EQ(pairKinship(QStringLiteral("R1"), male, female), QStringLiteral("OM M - Srodstvo? D1"));
    // Case counts.
    female.m = QStringLiteral("d1");
    // D1 and d1 differ, so the later rule no longer matches and the S1 match that it had
    // overridden comes through.
    EXPECT_EQ(pairKinship(QStringLiteral("R1"), male, female), QStringLiteral("OO O - Srodstvo? S1"));
}

} // namespace planyear_test
