// The lactation of a ewe's year over the tables, and the file of paired
// samples for the laboratory byte for byte.

#include "milkfixture.h"

#include "ovce/milk-recording/milkruns.h"

#include "families/flock/tests/milkrecording/flocklactationcases.h"

using namespace Qt::StringLiterals;

namespace {

using namespace ovce_milk_test;

struct LactationTraits
{
    static flock::FlockMilkRuns &runs() { return ovce::milkRuns(); }
    using Pairings = ovce::UPARENO;
    static constexpr char tattoo = 'E';
    static inline const QString sendFileOfMarch = u"_oupareno_01 MAR 24_31 MAR 24.txt"_s;
};

class OvceMilkLactation : public MilkTest {};

TEST_P(OvceMilkLactation, TheYearsTestDaysAreCreditedFromTheSeasonsLambingUnlessFrozen)
{
    // Lambings of 15 November 2022 and 20 November 2023: the 2023 lactation
    // starts at the first, the 2024 season's lambing is not its.
    lambingOf("RS0000000003", day(2022, 11, 15));
    lambingOf("RS0000000003", day(2023, 11, 20));
    const qint32 l = day(2022, 11, 15);
    testDay("T1", "RS0000000003", l + 50, 3.0);
    testDay("T2", "RS0000000003", l + 80, 2.0);
    testDay("T3", "RS0000000003", l + 110, 1.0);
    lactation("RS0000000003", 2023, 1, "A");
    flock::lactation::SeasonLactation out;
    ASSERT_TRUE(ovce::milkRuns().computeLactation(*session, u"RS0000000003"_s, 2023, 1, &out));
    // 50 x 3 + 30 x 2.5 + 30 x 1 = 255 kg over 110 days, at 6 % fat and 5 % protein.
    EXPECT_EQ(column(u"SELECT DATUM, DATUMZ, DUZINA_LAK, MLEKA_KG FROM {KPROIZ}"_s),
              QStringList{u"%1|%2|110|255"_s.arg(l).arg(l + 110)});
    EXPECT_NEAR(column(u"SELECT MM_PROC FROM {KPROIZ}"_s).value(0).toDouble(), 6.0, 1e-9);
    EXPECT_NEAR(column(u"SELECT PROT_PROC FROM {KPROIZ}"_s).value(0).toDouble(), 5.0, 1e-9);
    EXPECT_NEAR(column(u"SELECT MMKG FROM {KPROIZ}"_s).value(0).toDouble(), 15.3, 1e-9);

    // A remark beginning with "z" freezes the stored totals; the figures are still given.
    data::Statement freeze(*session, u"UPDATE {KPROIZ} SET PRIMEDBA = 'zadrzano', MLEKA_KG = 1"_s);
    ASSERT_TRUE(freeze.exec());
    ASSERT_TRUE(ovce::milkRuns().computeLactation(*session, u"RS0000000003"_s, 2023, 1, &out));
    EXPECT_DOUBLE_EQ(out.milk, 255);
    EXPECT_EQ(column(u"SELECT MLEKA_KG FROM {KPROIZ}"_s), QStringList{u"1"_s});
}

FLOCK_MILK_LACTATION_CASES(OvceMilkLactation, LactationTraits)

INSTANTIATE_TEST_SUITE_P(Engines, OvceMilkLactation, HB_ENGINES);

} // namespace
