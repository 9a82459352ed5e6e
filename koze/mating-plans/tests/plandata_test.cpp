// Koze's plans over its tables on each engine: the plans of a quarter made
// from the kidding register, the candidates of a new plan (the breeds' age
// limits, kinship, the latest plan, a fresh work table), taking all (300 and
// 301 days, breed, overlaps), copying a quarter, the pair's kinship, and the
// unpaired does with quarter 5 counted.

#include "planfixture.h"

#include "families/flock/matingplans/pairkinship.h"
#include "families/flock/matingplans/plancreation.h"
#include "families/flock/matingplans/planfill.h"
#include "platform/data/exec.h"

#include <gtest/gtest.h>

namespace koze_plans_test {
namespace {

using namespace flock::matingplans;

class PlanData : public PlanTest
{
};

// Plan year 2024, quarter 1: the services of 1 October to 31 December 2023.
TEST_P(PlanData, ThePlansOfAQuarterFromTheKiddings)
{
    const qint32 f = day(2023, 10, 1), to = day(2023, 12, 31), in = day(2023, 10, 15);
    does({{"RK0000000401", day(2020, 1, 1)}, {"RK0000000402", day(2020, 1, 1)}, {"RK0000000403", day(2020, 1, 1)},
          {"RK0000000404", day(2020, 1, 1)}, {"RK0000000405", day(2020, 1, 1)}, {"RK0000000406", day(2020, 1, 1)},
          {"RK0000000407", day(2020, 1, 1)}});
    // Twins: one line.
    ASSERT_TRUE(birth(u"A1"_s, u"RK0000000401"_s, buck, in, day(2024, 3, 10), u"B"_s, u"0401"_s));
    ASSERT_TRUE(birth(u"A2"_s, u"RK0000000401"_s, buck, in, day(2024, 3, 10), u"B"_s, u"0401"_s));
    // Two singles by two bucks: one line, the later kidding's buck.
    ASSERT_TRUE(birth(u"B1"_s, u"RK0000000402"_s, buck, in, day(2024, 3, 1), u"J"_s, u"0402"_s));
    ASSERT_TRUE(birth(u"B2"_s, u"RK0000000402"_s, other, day(2023, 10, 20), day(2024, 3, 20), u"J"_s, u"0402"_s));
    // A buck the register does not hold: his line, no plan.
    ASSERT_TRUE(birth(u"C1"_s, u"RK0000000403"_s, u"XK0000000001"_s, in, day(2024, 3, 12), u"J"_s, u"0403"_s));
    // The quarter's edges: 30 September and 1 January out, 31 December in.
    ASSERT_TRUE(birth(u"D1"_s, u"RK0000000404"_s, buck, day(2023, 9, 30), day(2024, 2, 20), u"J"_s, u"0404"_s));
    ASSERT_TRUE(birth(u"D2"_s, u"RK0000000404"_s, buck, day(2024, 1, 1), day(2024, 5, 20), u"J"_s, u"0404"_s));
    ASSERT_TRUE(birth(u"E1"_s, u"RK0000000405"_s, buck, to, day(2024, 5, 25), u"T"_s, u"0405"_s));
    // A line by hand for the quarter's first day keeps the doe out.
    ASSERT_TRUE(birth(u"F1"_s, u"RK0000000406"_s, buck, in, day(2024, 3, 11), u"J"_s, u"0406"_s));
    ASSERT_TRUE(line(other, 2024, 1, f, u"RK0000000406"_s, u"0406"_s, u"0001"_s, u"rucno"_s));
    // No buck's or no doe's identifier: no line.
    ASSERT_TRUE(birth(u"G1"_s, u"RK0000000407"_s, QString(), in, day(2024, 3, 11), u"J"_s, u"0407"_s));
    ASSERT_TRUE(birth(u"G2"_s, QString(), buck, in, day(2024, 3, 11), u"J"_s, u"0408"_s));

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const CreationOutcome outcome = createFromBirths(*windows, profile(), 2024, 1);
        ASSERT_TRUE(outcome.ok()) << outcome.failure.toStdString();
        EXPECT_EQ(lines(), (QStringList{u"RK0000000010|1|%1|RK0000000401|0001|0401|#"_s.arg(f),
                                        u"RK0000000011|1|%1|RK0000000402|0001|0402|#"_s.arg(f),
                                        u"XK0000000001|1|%1|RK0000000403|0001|0403|#"_s.arg(f),
                                        u"RK0000000010|1|%1|RK0000000405|0001|0405|#"_s.arg(f),
                                        u"RK0000000011|1|%1|RK0000000406|0001|0406|rucno"_s.arg(f)}));
        EXPECT_EQ(rows(u"SELECT ID, GODINA, KVARTAL, ODDANA, DODANA, SH_VLASNIKA, OPIS FROM {SPARN} ORDER BY ID"_s),
                  (QStringList{u"RK0000000010|2024|1|%1|%2|0001|#"_s.arg(f).arg(to),
                               u"RK0000000011|2024|1|%1|%2|0002|#"_s.arg(f).arg(to)}));
    }
}

// The creation's progress has a step for each it takes: its bar ends full
// as the last statement starts, not before.
TEST_P(PlanData, TheCreationsProgressCountsEveryStep)
{
    int steps = 0;
    ASSERT_TRUE(createFromBirths(*windows, profile(), 2024, 1, [&steps] { ++steps; }).ok());
    EXPECT_EQ(steps, creationSteps(profile()));
}

TEST_P(PlanData, TheCandidatesByTheBucksBreedKinshipAndLatestPlan)
{
    const qint32 from = day(2024, 10, 1);
    ASSERT_TRUE(animal({"RK0000000020", "BR", "0001", "M", day(2021, 1, 1), "RUSKA BELA"}));
    const struct { const char *acs, *tattoo; qint32 born; const char *breed, *sire; } goats[] = {
        {"RK0000000101", "R211", from - 211, "RUSKA BELA", ""},
        {"RK0000000102", "R210", from - 210, "RUSKA BELA", ""},
        {"RK0000000103", "RKIN", from - 400, "RUSKA BELA", "BR"},
        {"RK0000000104", "RSAM", from - 400, "RUSKA BELA", ""},
        {"RK0000000105", "RELS", from - 400, "RUSKA BELA", ""},
        {"RK0000000106", "S301", from - 301, "SANSKA", ""},
        {"RK0000000107", "S300", from - 300, "SANSKA", ""},
    };
    for (const auto &g : goats)
        ASSERT_TRUE(animal({g.acs, g.tattoo, "0001", "Ž", g.born, g.breed, 0, g.sire}));
    // RSAM's latest plan is this buck's own in the period, RELS's another buck's.
    ASSERT_TRUE(line(u"RK0000000020"_s, 2025, 1, from + 20, u"RK0000000104"_s, u"RSAM"_s));
    ASSERT_TRUE(line(other, 2025, 1, from + 10, u"RK0000000105"_s, u"RELS"_s));
    ASSERT_TRUE(birth(u"L1"_s, u"RK0000000104"_s, other, day(2023, 9, 1), day(2024, 2, 1), u"J"_s, u"RSAM"_s));

    const Period young{u"RK0000000020"_s, 2025, 1, from, day(2024, 12, 31), u"0001"_s};
    ASSERT_TRUE(fillSelection(*windows, profile(), young));
    EXPECT_EQ(rows(u"SELECT RB, ID, SMOTRA, OVAN, DATUM, DATUMPJ FROM {T1} ORDER BY ID"_s),
              (QStringList{u"0|RK0000000101|%1||0|0"_s.arg(from - 211),
                           u"0|RK0000000104|%1|RK0000000020|%2|%3"_s.arg(from - 400).arg(from + 20).arg(day(2024, 2, 1))}));
    // The list is made afresh: marks of an earlier choice are gone.
    ASSERT_TRUE(data::exec(*windows, u"UPDATE {T1} SET RB = 1"_s));
    const Period sanska{buck, 2025, 1, from, day(2024, 12, 31), u"0001"_s};
    ASSERT_TRUE(fillSelection(*windows, profile(), sanska));
    EXPECT_EQ(rows(u"SELECT RB, ID FROM {T1} ORDER BY ID"_s), QStringList{u"0|RK0000000106"_s});
    EXPECT_EQ(markedCount(*windows, profile()), 0);
}

TEST_P(PlanData, TakingAllByAgeBreedAndOverlap)
{
    const Period second{buck, 2025, 2, day(2025, 1, 1), day(2025, 3, 31), u"0001"_s};
    const qint32 from = second.from;
    does({{"RK0000000201", from - 300}, {"RK0000000202", from - 301}, {"RK0000000203", from - 400},
          {"RK0000000204", from - 400}, {"RK0000000205", from - 400}});
    ASSERT_TRUE(animal({"RK0000000206", "0206", "0001", "Ž", from - 400, "RUSKA BELA"}));
    ASSERT_TRUE(animal({"RK0000000207", "0207", "0001", "M", from - 400}));
    ASSERT_TRUE(animal({"RK0000000208", "0208", "0001", "Ž", from - 400, "SANSKA", day(2024, 12, 1)}));
    ASSERT_TRUE(animal({"RK0000000209", "0209", "0002", "Ž", from - 400}));
    // 0203: another plan that ends within the new one; 0204: one that holds it whole; 0205: one that ended before.
    ASSERT_TRUE(period(other, 2025, 1, day(2024, 12, 1), day(2025, 1, 15)));
    ASSERT_TRUE(line(other, 2025, 1, day(2024, 12, 1), u"RK0000000203"_s, u"0203"_s));
    ASSERT_TRUE(period(other, 2025, 1, day(2024, 12, 2), day(2025, 4, 30)));
    ASSERT_TRUE(line(other, 2025, 1, day(2024, 12, 2), u"RK0000000204"_s, u"0204"_s));
    ASSERT_TRUE(period(other, 2025, 1, day(2024, 11, 1), day(2024, 12, 31)));
    ASSERT_TRUE(line(other, 2025, 1, day(2024, 11, 1), u"RK0000000205"_s, u"0205"_s));
    int taken = 0;
    ASSERT_TRUE(takeAll(*windows, profile(), second, &taken));
    EXPECT_EQ(lines(u"ID = 'RK0000000010'"_s), (QStringList{u"RK0000000010|2|%1|RK0000000202|0001|0202|"_s.arg(from),
                                                            u"RK0000000010|2|%1|RK0000000204|0001|0204|"_s.arg(from),
                                                            u"RK0000000010|2|%1|RK0000000205|0001|0205|"_s.arg(from)}));
    EXPECT_EQ(taken, 3);
}

TEST_P(PlanData, CopyingAQuarterLeavesOutTheCulledAndFailsWholeOnAPlannedDoe)
{
    const qint32 old = day(2024, 10, 1);
    const Period second{buck, 2025, 2, day(2025, 1, 1), day(2025, 3, 31), u"0001"_s};
    does({{"RK0000000301", day(2022, 1, 1)}, {"RK0000000303", day(2022, 1, 1)}});
    ASSERT_TRUE(animal({"RK0000000302", "0302", "0001", "Ž", day(2022, 1, 1), "SANSKA", day(2024, 12, 1)}));
    ASSERT_TRUE(period(buck, 2025, 1, old, day(2024, 12, 31)));
    ASSERT_TRUE(line(buck, 2025, 1, old, u"RK0000000301"_s, u"0301"_s, u"0001"_s, u"prva"_s));
    ASSERT_TRUE(line(buck, 2025, 1, old, u"RK0000000302"_s, u"0302"_s));
    ASSERT_TRUE(copyPeriod(*windows, profile(), second, 2025, 1, old));
    EXPECT_EQ(lines(u"KVARTAL = 2"_s), QStringList{u"RK0000000010|2|%1|RK0000000301|0001|0301|prva"_s.arg(second.from)});
    // Into a from-day where one doe already stands: nothing copied.
    const Period third{buck, 2025, 3, day(2025, 4, 1), day(2025, 6, 30), u"0001"_s};
    ASSERT_TRUE(line(buck, 2025, 1, old, u"RK0000000303"_s, u"0303"_s));
    ASSERT_TRUE(line(other, 2025, 3, third.from, u"RK0000000303"_s, u"0303"_s));
    EXPECT_FALSE(copyPeriod(*windows, profile(), third, 2025, 1, old));
    EXPECT_EQ(lines(u"KVARTAL = 3"_s), QStringList{u"RK0000000011|3|%1|RK0000000303|0001|0303|"_s.arg(third.from)});
}

// Two living goats of the owner under one tattoo copy the line once: the
// second copy broke the key on the doe and from-day, and nothing was copied.
TEST_P(PlanData, CopyingAQuarterCopiesALineOnceWhereTwoGoatsShareItsTattoo)
{
    const qint32 old = day(2024, 10, 1);
    const Period second{buck, 2025, 2, day(2025, 1, 1), day(2025, 3, 31), u"0001"_s};
    does({{"RK0000000311", day(2022, 1, 1)}, {"RK0000000312", day(2022, 1, 1)}});
    ASSERT_TRUE(animal({"RK0000000313", "0311", "0001", "Ž", day(2022, 1, 1)}));
    ASSERT_TRUE(period(buck, 2025, 1, old, day(2024, 12, 31)));
    ASSERT_TRUE(line(buck, 2025, 1, old, u"RK0000000311"_s, u"0311"_s));
    ASSERT_TRUE(line(buck, 2025, 1, old, u"RK0000000312"_s, u"0312"_s));
    ASSERT_TRUE(copyPeriod(*windows, profile(), second, 2025, 1, old));
    EXPECT_EQ(lines(u"KVARTAL = 2"_s), (QStringList{u"RK0000000010|2|%1|RK0000000311|0001|0311|"_s.arg(second.from),
                                                    u"RK0000000010|2|%1|RK0000000312|0001|0312|"_s.arg(second.from)}));
}

TEST_P(PlanData, ThePairsKinshipNamesTheLastMatch)
{
    // The buck is her father and her mother's father: the later test names him.
    ASSERT_TRUE(animal({"RK0000000501", "K1", "0001", "Ž", day(2022, 1, 1), "SANSKA", 0, "B1", "", "B1"}));
    ASSERT_TRUE(animal({"RK0000000502", "K2", "0001", "Ž", day(2022, 1, 1), "SANSKA", 0, "B1"}));
    ASSERT_TRUE(animal({"RK0000000503", "K3", "0001", "Ž", day(2022, 1, 1), "SANSKA", 0, "S9", "D9"}));
    // The buck's own father is hers.
    ASSERT_TRUE(animal({"RK0000000504", "K4", "0001", "Ž", day(2022, 1, 1), "SANSKA", 0, "S1"}));
    const struct { const char *doe; QString found; } cases[] = {
        {"RK0000000501", u"O MO - Srodstvo ?B1"_s},
        {"RK0000000502", u"O O - Srodstvo? B1"_s},
        {"RK0000000503", u"OK"_s},
        {"RK0000000504", u"OO O - Srodstvo? S1"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pairKinship(*windows, profile(), buck, QString::fromLatin1(c.doe)), c.found) << c.doe;
}

// Quarter 5 (plans taken over with the goats) counts like any other.
TEST_P(PlanData, TheUnpairedDoesOfAYearOrQuarter)
{
    does({{"RK0000000601", day(2023, 2, 1)}, {"RK0000000602", day(2023, 2, 1)}, {"RK0000000604", day(2023, 2, 1)}});
    ASSERT_TRUE(animal({"RK0000000603", "0603", "0001", "Ž", day(2023, 2, 1), "SANSKA", day(2024, 5, 1)}));
    ASSERT_TRUE(line(buck, 2025, 2, day(2025, 1, 1), u"RK0000000601"_s, u"0601"_s));
    ASSERT_TRUE(line(buck, 2025, 5, day(2025, 1, 2), u"RK0000000604"_s, u"0604"_s));
    const struct { int quarter; QStringList ids; } cases[] = {
        {0, {u"RK0000000602"_s}},
        {2, {u"RK0000000602"_s, u"RK0000000604"_s}},
        {3, {u"RK0000000601"_s, u"RK0000000602"_s, u"RK0000000604"_s}},
        {5, {u"RK0000000601"_s, u"RK0000000602"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quarter);
        EXPECT_TRUE(fillUnplanned(*windows, profile(), u"0001"_s, 2025, c.quarter).isEmpty());
        EXPECT_EQ(rows(u"SELECT ID FROM {T1} ORDER BY ID"_s), c.ids);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, PlanData, HB_ENGINES);

} // namespace
} // namespace koze_plans_test
