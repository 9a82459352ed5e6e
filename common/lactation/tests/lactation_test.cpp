// The lactation engine on plain values: the crediting of each 305-day rule,
// ages, the factor look-up, the single-milking estimate and the plausibility
// test, as one table per concern.

#include "common/lactation/lactation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace common::lactation;

namespace {

constexpr qint32 kLactationCalving = 80000;          // any day; the lactation starts the day after
constexpr qint32 kStart = kLactationCalving + 1;

// A test day `day` days after the start with `milk` kg split over morning and
// evening, 4 % corrected fat and 3 % protein.
TestDay day(int offset, double milk, const char *status = "A", double noon = 0)
{
    TestDay t;
    t.date = kStart + offset;
    t.number = 1;
    t.morning = milk / 2;
    t.evening = milk / 2;
    t.noon = noon;
    t.fat = 4.0;
    t.fatCorrected = 4.0;
    t.protein = 3.0;
    t.status = QString::fromLatin1(status);
    return t;
}

struct CreditCase
{
    const char *name;
    Rule rule;
    QList<TestDay> testDays;
    int closingOffset;      // days after the start (Rebuild: counted from the calving all the same)
    double milk;
    double milkStd;
    int length;
    int duration;
};

class Crediting : public ::testing::TestWithParam<CreditCase> {};

TEST_P(Crediting, WholeAnd305DayMilk)
{
    const CreditCase &c = GetParam();
    LactationInput input;
    input.number = 1;
    input.closingDate = kStart + c.closingOffset;
    input.birthDate = kLactationCalving - 1000;
    input.calvings = {{kLactationCalving, 1, kLactationCalving - 280, QStringLiteral("BIK1")}};
    input.testDays = c.testDays;
    const Outcome out = compute(c.rule, input);
    ASSERT_TRUE(out.ok());
    EXPECT_DOUBLE_EQ(out.lactation.milk, c.milk);
    EXPECT_DOUBLE_EQ(out.lactation.milkStd, c.milkStd);
    EXPECT_EQ(out.lactation.length, c.length);
    EXPECT_EQ(out.lactation.duration, c.duration);
}

const CreditCase kCreditCases[] = {
    // 30 days at 20 kg, then 30 days at (20 + 24) / 2: 600 + 660; a 60-day lactation carried on at 24 kg.
    {"TwoTestDaysCredit1260", Rule::Closing, {day(30, 20), day(60, 24, "Z")}, 60, 1260, 1260 + 24 * 245, 60, 60},
    // A day with both milkings 0: half the previous yield, then the next day's yield alone.
    {"BothMilkingsZero", Rule::Closing, {day(30, 20), day(60, 0), day(90, 24, "Z")}, 90, 600 + 300 + 720,
     1620 + 24 * 215, 90, 90},
    {"TwoTestDaysOnOneDate", Rule::Closing, {day(30, 20), day(30, 22), day(60, 22, "Z")}, 60, 600 + 0 + 660,
     1260 + 22 * 245, 60, 60},
    // A test day exactly on day 305: the totals up to it.
    {"TestDayOnDay305", Rule::Closing, {day(100, 20), day(305, 20), day(320, 10, "Z")}, 320,
     6100 + 15 * 15, 6100, 320, 305},
    // Days 300 and 310 of 320: 300 is nearest (the tie keeps the earlier): cumulative at 300 + 5 x 20.
    {"Days300And310", Rule::Closing, {day(300, 20), day(310, 30), day(320, 30, "Z")}, 320,
     6000 + 250 + 300, 6000 + 5 * 20, 320, 305},
    // 250 days: the milk at the closing day + 55 x that day's milk.
    {"Short250Days", Rule::Closing, {day(100, 20), day(250, 16, "Z")}, 250, 4700, 4700 + 55 * 16, 250, 250},
    // 330 days, nearest test day at 310: n = -5 takes five days off.
    {"Long330DaysNearest310", Rule::Closing, {day(200, 20), day(310, 18), day(330, 15, "Z")}, 330,
     4000 + 2090 + 330, 6090 - 5 * 18, 330, 305},
    // Noon milk is not part of the day's milk.
    {"NoonMilkOut", Rule::Closing, {day(30, 20, "A", 7), day(60, 24, "Z", 7)}, 60, 1260, 1260 + 24 * 245, 60, 60},
    // The closing rule's short lactation reaches back five days; the recomputation does not.
    {"ClosingReachesLengthMinus5", Rule::Closing, {day(100, 20), day(247, 10), day(250, 30, "Z")}, 250,
     2000 + 2205 + 60, 2000 + 2205 + 10 * 55, 250, 250},
    {"RecomputeReachesLength", Rule::Recompute, {day(100, 20), day(247, 10), day(250, 30, "Z")}, 250,
     2000 + 2205 + 60, 2000 + 2205 + 60 + 30 * 55, 250, 250},
    // The recomputation credits test days dated before the start, with a negative interval.
    {"RecomputeBeforeStart", Rule::Recompute, {day(-10, 20), day(50, 20, "Z")}, 50, -200 + 1200,
     1000 + 20 * 255, 50, 50},
    {"ClosingSkipsBeforeStart", Rule::Closing, {day(-10, 20), day(50, 20, "Z")}, 50, 1000, 1000 + 20 * 255, 50, 50},
    // The rebuild: from the calving day, noon counted, whole sums; 200 days: 305-day = whole.
    {"Rebuild200Days", Rule::Rebuild, {day(99, 20, "A", 2), day(199, 22, "Z")}, 199, 2200 + 2200, 4400, 200, 200},
    // Cumulative days reach 305 at day 320: milk to that day x 305 / 320.
    {"Rebuild320Days", Rule::Rebuild, {day(159, 21), day(319, 21), day(349, 10, "Z")}, 349, 6720 + 300,
     6720 * 305 / 320, 350, 305},
    // 330 days, last ordinary test day at 290: whole x 305 / 330.
    {"Rebuild330Days", Rule::Rebuild, {day(289, 20), day(329, 13, "Z")}, 329, 5800 + 520, 6320 * 305 / 330, 330,
     305},
    // A test day on the calving day adds nothing.
    {"RebuildTestOnCalvingDay", Rule::Rebuild, {day(-1, 50), day(99, 20, "Z")}, 99, 2000, 2000, 100, 100},
};

INSTANTIATE_TEST_SUITE_P(Rules, Crediting, ::testing::ValuesIn(kCreditCases),
                         [](const ::testing::TestParamInfo<CreditCase> &info) { return std::string(info.param.name); });

TEST(LactationEngine, FatAndProteinOfTheClosing)
{
    LactationInput input;
    input.number = 1;
    input.closingDate = kStart + 320;
    input.calvings = {{kLactationCalving, 1, 0, QString()}};
    input.testDays = {day(100, 20), day(305, 20), day(320, 10, "Z")};
    const ClosedLactation l = compute(Rule::Closing, input).lactation;
    // 800 g of fat and 600 g of protein a day for 305 days; rounded kilograms, percents from them.
    EXPECT_DOUBLE_EQ(l.fatKgStd, 244);
    EXPECT_DOUBLE_EQ(l.proteinKgStd, 183);
    EXPECT_DOUBLE_EQ(l.fatPercentStd, 244.0 / 6100 * 100);
    EXPECT_EQ(l.intervals.size(), 3);
    EXPECT_EQ(l.intervals[1].cumulativeDays, 305);
}

TEST(LactationEngine, NoMilkGivesZeroPercents)
{
    LactationInput input;
    input.number = 1;
    input.closingDate = kStart + 60;
    input.calvings = {{kLactationCalving, 1, 0, QString()}};
    input.testDays = {day(60, 0, "Z")};
    const ClosedLactation l = compute(Rule::Closing, input).lactation;
    EXPECT_EQ(l.milk, 0);
    EXPECT_EQ(l.fatPercent, 0);
    EXPECT_EQ(l.fatPercentStd, 0);
}

TEST(LactationEngine, RefusesWithoutCalvingOrWithBirthAfterTest)
{
    LactationInput input;
    input.number = 2;
    input.closingDate = kStart + 60;
    input.calvings = {{kLactationCalving, 1, 0, QString()}};
    input.testDays = {day(60, 20, "Z")};
    EXPECT_EQ(compute(Rule::Closing, input).refusal, Refusal::NoCalving);
    input.calvings.append({kStart + 90, 2, 0, QString()});
    EXPECT_TRUE(compute(Rule::Closing, input).ok());   // the cows' recording does not refuse it
    Parameters sheep;
    sheep.standardDays = 300;
    sheep.refuseBirthAfterTest = true;
    EXPECT_EQ(compute(Rule::Closing, input, sheep).refusal, Refusal::BirthAfterTest);
}

TEST(LactationEngine, CalvingAndAges)
{
    LactationInput input;
    input.number = 2;
    input.closingDate = kStart + 60;
    input.birthDate = kLactationCalving - 1094;
    input.calvings = {{kLactationCalving - 400, 1, 0, QString()}, {kLactationCalving, 2, kLactationCalving - 1094 + 365, QStringLiteral("B2")}};
    input.testDays = {day(60, 20, "Z")};
    input.testDays[0].number = 2;
    const ClosedLactation l = compute(Rule::Closing, input).lactation;
    EXPECT_EQ(l.calvingDate, kLactationCalving);
    EXPECT_EQ(l.start, kStart);
    EXPECT_EQ(l.bull, QStringLiteral("B2"));
    EXPECT_EQ(l.ageAtCalving.years, 2);
    EXPECT_EQ(l.ageAtCalving.months, 12);
    EXPECT_EQ(l.ageAtInsemination.years, 1);
    EXPECT_EQ(l.ageAtInsemination.months, 0);
}

TEST(LactationEngine, AgesTable)
{
    const struct { int days, years, months; } cases[] = {
        {1094, 2, 12}, {365, 1, 0}, {364, 0, 12}, {29, 0, 0}, {30, 0, 1}, {0, 0, 0}};
    for (const auto &c : cases) {
        const Age a = ageAt(1000, 1000 + c.days);
        EXPECT_EQ(a.years, c.years) << c.days;
        EXPECT_EQ(a.months, c.months) << c.days;
    }
}

// A calving typed without its insemination date, or a cow without a birth date, has no age to
// count: day 0 is no date, and counting from it gave ages of minus two hundred years.
TEST(LactationEngine, NoAgeFromAMissingDate)
{
    LactationInput input;
    input.number = 2;
    input.closingDate = kStart + 60;
    input.birthDate = kLactationCalving - 1094;
    input.calvings = {{kLactationCalving, 2, 0, QStringLiteral("B2")}};
    input.testDays = {day(60, 20, "Z")};
    input.testDays[0].number = 2;
    ClosedLactation l = compute(Rule::Closing, input).lactation;
    EXPECT_EQ(l.ageAtInsemination.years, 0);
    EXPECT_EQ(l.ageAtInsemination.months, 0);
    EXPECT_EQ(l.ageAtCalving.years, 2);
    EXPECT_EQ(l.ageAtCalving.months, 12);

    input.birthDate = 0;
    input.calvings = {{kLactationCalving, 2, kLactationCalving - 280, QStringLiteral("B2")}};
    l = compute(Rule::Closing, input).lactation;
    EXPECT_EQ(l.ageAtInsemination.years, 0);
    EXPECT_EQ(l.ageAtInsemination.months, 0);
    EXPECT_EQ(l.ageAtCalving.years, 0);
    EXPECT_EQ(l.ageAtCalving.months, 0);
}

TEST(LactationEngine, ClosingDayChoice)
{
    const QList<TestDay> days = {day(100, 20, "Z"), day(150, 20), day(200, 18, "Z")};
    EXPECT_EQ(closingDay(days, 1, ClosingChoice::Latest)->date, kStart + 200);
    EXPECT_EQ(closingDay(days, 1, ClosingChoice::Earliest)->date, kStart + 100);
    EXPECT_FALSE(closingDay(days, 2, ClosingChoice::Latest).has_value());
}

TEST(LactationEngine, FactorLookup)
{
    const QList<FactorRow> rows = {{9.0, 9.99, 1.9, 0, 0, 0, 1.0}, {10.0, 11.99, 2.0, 0, 0, 0, 1.1},
                                   {12.0, 13.99, 2.1, 0, 0, 0, 1.2}};
    // 11.995 h is below the 12.00 band; 12.00 made by arithmetic a hair short is on it.
    const struct { double interval; double lower; } cases[] = {{10.5, 10.0}, {12.0, 12.0}, {30.0, 12.0}, {9.0, 9.0},
                                                               {11.995, 10.0}, {36.12 - 24.12, 12.0}, {11.99, 10.0}};
    for (const auto &c : cases) {
        const std::optional<FactorRow> r = lookupFactor(rows, c.interval);
        ASSERT_TRUE(r.has_value()) << c.interval;
        EXPECT_DOUBLE_EQ(r->lower, c.lower) << c.interval;
    }
    EXPECT_FALSE(lookupFactor(rows, 8.0).has_value());
    EXPECT_FALSE(lookupFactor({}, 12.0).has_value());
}

TEST(LactationEngine, MilkingIntervalAndEstimate)
{
    EXPECT_DOUBLE_EQ(milkingInterval(10.0, Milking::Morning), 14.0);
    EXPECT_DOUBLE_EQ(milkingInterval(10.0, Milking::Evening), 10.0);
    EXPECT_DOUBLE_EQ(milkingInterval(0, Milking::Evening, 12.0), 12.0);
    // -0.01 x (58 - 158) + 12 x 2.0 = 25.00; the evening becomes 13.00.
    const Estimate e = estimate24h(Milking::Morning, 12.0, 0, 2.0, -0.01, 1.1, 4.0, 58);
    EXPECT_NEAR(e.milk24, 25.0, 1e-9);
    EXPECT_NEAR(e.evening, 13.0, 1e-9);
    EXPECT_DOUBLE_EQ(e.morning, 12.0);
    EXPECT_NEAR(e.fatCorrected, 4.4, 1e-9);
    EXPECT_NEAR(e.fat24, 25.0 * 4.4 / 100, 1e-9);
    const Estimate evening = estimate24h(Milking::Evening, 0, 11.0, 2.0, 0, 1.0, 4.0, 158);
    EXPECT_NEAR(evening.morning, 11.0, 1e-9);
}

TEST(LactationEngine, MilkingGuess)
{
    QList<TestDay> days = {day(30, 20), day(60, 20)};
    days[0].milking = QStringLiteral("Jutro");
    days[1].milking = QString::fromUtf8("Veče");
    MilkingGuess g = guessMilking(days, 1, kStart + 90);
    EXPECT_TRUE(g.found);
    EXPECT_EQ(g.milking, Milking::Morning);
    g = guessMilking(days, 1, kStart + 45);
    EXPECT_EQ(g.milking, Milking::Evening);
    g = guessMilking(days, 2, kStart + 90);
    EXPECT_FALSE(g.found);
    EXPECT_EQ(g.milking, Milking::Morning);
}

TEST(LactationEngine, Plausibility)
{
    const struct { double fat, protein; int length, duration; double milk, milkStd; bool standard; } cases[] = {
        {6.0, 3.3, 320, 305, 9000, 8700, false},
        {4.1, 3.3, 320, 305, 9000, 8700, true},
        {4.1, 3.3, 320, 305, 8600, 8700, false},
        {4.1, 3.3, 250, 250, 6000, 5900, false},
        {4.1, 3.3, 250, 250, 6000, 7300, true},
        {4.1, 5.0, 250, 250, 6000, 7300, false},
    };
    for (const auto &c : cases) {
        const StoredFigures f{c.fat, c.fat, c.protein, c.protein, c.length, c.duration, c.milk, c.milkStd};
        EXPECT_EQ(hasStandardValues(f), c.standard) << c.fat << " " << c.milk << " " << c.milkStd;
    }
}

} // namespace
