// The lactation of a season year: the start among the births, the crediting
// of the test days, the number of a new lactation.

#include "families/flock/lactationlists/seasonlactation.h"

#include "platform/core/daynumber.h"

#include <gtest/gtest.h>

using namespace flock::lactation;

namespace {

qint32 lactationDay(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

TEST(SeasonLactation, TheStartIsTheLatestBirthOfASeasonNotAfterTheYear)
{
    // 15 November 2022 is of the 2023 season, 20 November 2023 of the 2024 one.
    const QList<qint32> births{lactationDay(2022, 11, 15), lactationDay(2023, 11, 20)};
    EXPECT_EQ(seasonYear(lactationDay(2022, 11, 15)), 2023);
    EXPECT_EQ(seasonYear(lactationDay(2023, 9, 30)), 2023);
    EXPECT_EQ(seasonStart(births, 2023), lactationDay(2022, 11, 15));
    EXPECT_EQ(seasonStart(births, 2024), lactationDay(2023, 11, 20));
    EXPECT_EQ(seasonStart(births, 2022), 0);
    // A birth three seasons back still starts the lactation.
    EXPECT_EQ(seasonStart({lactationDay(2020, 3, 1)}, 2023), lactationDay(2020, 3, 1));
    EXPECT_EQ(seasonStart({}, 2023), 0);
}

TEST(SeasonLactation, FirstAndLastTestDaysCountTheirOwnYieldInnerOnesTheMean)
{
    const qint32 l = lactationDay(2023, 2, 1);
    // 20 x 3.0 + 30 x (2.0 + 3.0) / 2 + 30 x 1.0 = 165 kg over 80 days.
    const SeasonLactation three = integrateSeason(l, {{l + 20, 3.0, 5.0, 6.0}, {l + 50, 2.0, 5.0, 6.0},
                                                      {l + 80, 1.0, 5.0, 6.0}});
    EXPECT_DOUBLE_EQ(three.milk, 165.0);
    EXPECT_EQ(three.length, 80);
    EXPECT_EQ(three.last, l + 80);
    EXPECT_EQ(three.start, l);
    EXPECT_EQ(three.credited, 3);
    EXPECT_DOUBLE_EQ(three.fatKg, 165.0 * 0.06);
    EXPECT_DOUBLE_EQ(three.proteinPercent, 5.0);
    EXPECT_DOUBLE_EQ(three.fatPercent, 6.0);

    // One test day: its yield times the days since the birth.
    EXPECT_DOUBLE_EQ(integrateSeason(l, {{l + 30, 2.5, 0, 0}}).milk, 75.0);
    // Two test days: the second interval with the second day's yield alone.
    EXPECT_DOUBLE_EQ(integrateSeason(l, {{l + 20, 3.0, 0, 0}, {l + 50, 2.0, 0, 0}}).milk, 60.0 + 60.0);
    // No test day, or all at 0 kg: nothing, and no per cent.
    EXPECT_EQ(integrateSeason(l, {}).milk, 0);
    EXPECT_EQ(integrateSeason(l, {{l + 10, 0, 5, 6}}).fatPercent, 0);
}

TEST(SeasonLactation, TheSecondTestDayOfADateAndTestDaysBeforeTheStartAreNotCredited)
{
    const qint32 l = lactationDay(2023, 2, 1);
    // The second row of l + 50 is passed over: the last interval keeps its rule.
    const SeasonLactation twice = integrateSeason(l, {{l + 20, 3.0, 0, 0}, {l + 50, 2.0, 0, 0}, {l + 50, 9.0, 0, 0}});
    EXPECT_EQ(twice.credited, 2);
    EXPECT_DOUBLE_EQ(twice.milk, 120.0);

    const SeasonLactation early = integrateSeason(l, {{l - 5, 3.0, 0, 0}, {l + 20, 2.0, 0, 0}});
    EXPECT_TRUE(early.dateBeforeStart);
    EXPECT_EQ(early.credited, 0);
    EXPECT_EQ(early.milk, 0);
}

TEST(SeasonLactation, ANewLactationIsNumberedOneAboveTheEarlierYearsLast)
{
    EXPECT_EQ(nextSeasonNumber({}, 2024), 1);
    EXPECT_EQ(nextSeasonNumber({{2022, 1}, {2023, 2}}, 2024), 3);
    // The year's own rows and later ones do not count.
    EXPECT_EQ(nextSeasonNumber({{2022, 1}, {2024, 2}, {2025, 3}}, 2024), 2);
}

} // namespace
