// The 24-hour estimate of a season recording's test day from its one sampled
// milking: the birth and its day limit, the sampled milking and its interval,
// the factor bands, a sample of 0 kg; and the result line of ten columns.

#include "families/flock/laboratory/seasonimport.h"

#include "platform/core/daynumber.h"

#include <gtest/gtest.h>

using namespace common::laboratory;
using namespace flock::laboratory;
namespace lac = common::lactation;

namespace {

qint32 seasonDay(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

// Bands from 10 and 12 hours: the morning figures (2.0, -0.01) at 10, the
// evening ones (3.0, -0.02) at 12, the fat factor 1.1 at both.
QList<lac::FactorRow> seasonBands(std::initializer_list<double> lowers)
{
    QList<lac::FactorRow> rows;
    for (double lower : lowers) {
        lac::FactorRow r;
        r.lower = lower;
        r.upper = lower + 1.99;
        r.morningFactor = 2.0;
        r.morningCovariance = -0.01;
        r.eveningFactor = 3.0;
        r.eveningCovariance = -0.02;
        r.fatFactor = 1.1;
        rows.append(r);
    }
    return rows;
}

SeasonCheckInput seasonSample()
{
    SeasonCheckInput in;
    in.tattoo = QStringLiteral("E12");
    in.date = seasonDay(2024, 4, 10);
    in.fat = 6.0;
    in.milk = 0.8;
    in.births = {seasonDay(2023, 3, 1), seasonDay(2024, 2, 10)};
    in.interval = 14;   // a morning sample: 10 hours, an evening one 14
    in.milkFactors = seasonBands({10, 12});
    in.fatFactors = seasonBands({10, 12});
    return in;
}

struct Case
{
    const char *name;
    std::function<void(SeasonCheckInput &)> change;
    bool refused;
    int daysInMilk;
    const char *milking;
    double interval;
    double milk24;      // -1: not worked out
    int messages;
};

class SeasonCheck : public ::testing::TestWithParam<Case> {};

TEST_P(SeasonCheck, Estimates)
{
    const Case &c = GetParam();
    SeasonCheckInput in = seasonSample();
    if (c.change)
        c.change(in);
    const SeasonCheckResult r = checkSeasonTestDay(in);
    EXPECT_EQ(r.refused, c.refused);
    EXPECT_EQ(r.daysInMilk, c.daysInMilk);
    EXPECT_EQ(r.milking, QString::fromUtf8(c.milking));
    EXPECT_DOUBLE_EQ(r.interval, c.interval);
    if (c.milk24 < 0) {
        EXPECT_FALSE(r.computed);
        EXPECT_EQ(r.milk24, 0);
    } else {
        EXPECT_TRUE(r.computed);
        EXPECT_NEAR(r.milk24, c.milk24, 1e-9);
    }
    EXPECT_EQ(int(r.messages.size()), c.messages) << r.messages.join(u'|').toStdString();
}

const qint32 kTest = seasonDay(2024, 4, 10);

INSTANTIATE_TEST_SUITE_P(
    Cases, SeasonCheck,
    ::testing::Values(
        // The first test day of the year, no milking of the owner's: the morning, 24 - 14 hours,
        // 0.8 x 2.0 - 0.01 x (60 - 158).
        Case{"FirstTestDayMorning", {}, false, 60, "Jutro", 10, 0.8 * 2.0 - 0.01 * (60 - 158), 0},
        // The owner without an interval: 12 hours, the evening band's row of 12.
        Case{"NoIntervalTwelveHours", [](SeasonCheckInput &in) { in.interval = 0; }, false, 60, "Jutro", 12,
             0.8 * 2.0 - 0.01 * (60 - 158), 0},
        Case{"OwnersMilkingFirst", [](SeasonCheckInput &in) { in.ownerLastMilking = QString::fromUtf8("Veče"); }, false,
             60, "Veče", 14, 0.8 * 3.0 - 0.02 * (60 - 158), 0},
        // After a morning test day the evening, with the owner's interval.
        Case{"SecondTestDayEvening", [](SeasonCheckInput &in) { in.previousMilking = QStringLiteral("Jutro"); }, false,
             60, "Veče", 14, 0.8 * 3.0 - 0.02 * (60 - 158), 0},
        Case{"AfterAnEveningTheMorning",
             [](SeasonCheckInput &in) {
                 in.previousMilking = QString::fromUtf8("Veče");
                 in.ownerLastMilking = QString::fromUtf8("Veče");
             },
             false, 60, "Jutro", 10, 0.8 * 2.0 - 0.01 * (60 - 158), 0},
        // A birth on the test day: 0 days, the formula at -158.
        Case{"BirthOnTheTestDay", [](SeasonCheckInput &in) { in.births = {kTest}; }, false, 0, "Jutro", 10,
             0.8 * 2.0 + 0.01 * 158, 0},
        Case{"ThreeHundredDays", [](SeasonCheckInput &in) { in.births = {kTest - 300}; }, false, 300, "Jutro", 10,
             0.8 * 2.0 - 0.01 * 142, 0},
        Case{"ThreeHundredAndOneDays", [](SeasonCheckInput &in) { in.births = {kTest - 301}; }, true, 301, "Jutro", 10,
             0.8 * 2.0 - 0.01 * 143, 0},
        // The latest birth on or before the test day, a later one passed over.
        Case{"ALaterBirthPassedOver", [](SeasonCheckInput &in) { in.births << kTest + 20; }, false, 60, "Jutro", 10,
             0.8 * 2.0 - 0.01 * (60 - 158), 0},
        Case{"NoBirth", [](SeasonCheckInput &in) { in.births.clear(); }, true, 0, "Jutro", 10,
             0.8 * 2.0 - 0.01 * (-158), 0},
        // 0 kg sampled: the factors kept, no 24-hour figures.
        Case{"ZeroMilk", [](SeasonCheckInput &in) { in.milk = 0; }, false, 60, "Jutro", 10, -1, 0},
        // No milk band at or below 10 hours: refused with the milk's message only.
        Case{"NoMilkBand", [](SeasonCheckInput &in) { in.milkFactors = seasonBands({11}); }, true, 60, "Jutro", 10, -1, 1},
        Case{"NoFatBand", [](SeasonCheckInput &in) { in.fatFactors = seasonBands({11}); }, true, 60, "Jutro", 10,
             0.8 * 2.0 - 0.01 * (60 - 158), 1}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(SeasonCheckFigures, TheOtherMilkingMakesUpTheDayAndTheFatIsCorrected)
{
    SeasonCheckInput in = seasonSample();
    const SeasonCheckResult r = checkSeasonTestDay(in);
    EXPECT_DOUBLE_EQ(r.morning, 0.8);
    EXPECT_DOUBLE_EQ(r.evening, r.milk24 - 0.8);
    EXPECT_DOUBLE_EQ(r.total, r.milk24);
    EXPECT_DOUBLE_EQ(r.factor, 2.0);
    EXPECT_DOUBLE_EQ(r.covariance, -0.01);
    EXPECT_DOUBLE_EQ(r.fatFactor, 1.1);
    EXPECT_DOUBLE_EQ(r.fatCorrected, 6.6);
    EXPECT_DOUBLE_EQ(r.fat24, r.milk24 * 6.6 / 100);

    in.milk = 0;
    const SeasonCheckResult zero = checkSeasonTestDay(in);
    EXPECT_DOUBLE_EQ(zero.factor, 2.0);
    EXPECT_DOUBLE_EQ(zero.fatFactor, 1.1);
    EXPECT_EQ(zero.total, 0);

    in.milkFactors.clear();
    in.fatFactors.clear();
    const SeasonCheckResult none = checkSeasonTestDay(in);
    EXPECT_EQ(none.messages, (QStringList{QStringLiteral("E12: Nema podataka o faktoru za mleko za uneti interval!"),
                                          QStringLiteral("E12: Nema podataka o faktoru za mast za uneti interval!")}));
    EXPECT_TRUE(none.beep);
}

TEST(SeasonResultLine, TenColumnsTheDaysMilkInTheTenthAndNoDecimalComma)
{
    ResultLayout layout;
    layout.minColumns = 10;
    layout.dayMilk = 10;
    const ResultLine ok = parseResultLine(QStringLiteral("B1;RS123;;5.10;x;6.20;y;;;1.70;rest"), layout, 13);
    EXPECT_TRUE(ok.ok()) << ok.refusal.toStdString();
    EXPECT_DOUBLE_EQ(ok.protein, 5.1);
    EXPECT_DOUBLE_EQ(ok.fat, 6.2);
    EXPECT_DOUBLE_EQ(ok.dayMilk, 1.7);
    EXPECT_EQ(ok.animal, QStringLiteral("RS123"));
    EXPECT_EQ(parseResultLine(QStringLiteral("B1;RS123;;5.10;x;6.20;y;;;"), layout, 13).refusal,
              QStringLiteral("Red ima manje od 10 polja !"));
    EXPECT_EQ(parseResultLine(QStringLiteral("B1;RS123;;3,45;x;6.20;y;;;1.7;"), layout, 13).refusal,
              QStringLiteral("Neispravan broj u redu !"));
}

} // namespace
