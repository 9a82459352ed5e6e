#pragma once
// Ovce's milk recording on each engine: two owners (the first with its
// laboratory number and a 14-hour interval, the second with neither), three
// ewes with their lambings, the factor bands from 10 and 12 hours, and the
// helpers of families/flock/tests/laboratory/flockmilkfixture.h.

#include "families/flock/tests/laboratory/flockmilkfixture.h"
#include "families/flock/tests/milkrecording/flockmilktesttables.h"
#include "ovce/dictionary/tests/ovceenginetest.h"

#include "ovce_dict/tables/FMAST.h"
#include "ovce_dict/tables/FMLEKO.h"
#include "ovce_dict/tables/KMLEKO.h"
#include "ovce_dict/tables/KPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/UPARENO.h"
#include "ovce_dict/tables/VLASNICI.h"

namespace ovce_milk_test {

using flockmilktest::day;

struct Sheep : flockmilktest::MilkTestTables<ovcetest::EngineTest, ovce::VLASNICI, ovce::Ovce, ovce::PJAG, ovce::UPARENO,
                                             ovce::KPROIZ, ovce::KMLEKO, ovce::FMLEKO, ovce::FMAST>
{
    static constexpr double fat = 6.0;
    static constexpr double protein = 5.0;
};

class MilkTest : public flockmilktest::MilkTest<Sheep>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        owner("0001", "Petrović Petar", 123, 14);
        owner("0002", "Jovanović Jovan", 0, 0);
        ewe("RS0000000001", "E1", "0001", day(2024, 1, 20));
        ewe("RS0000000002", "E2", "0001", day(2024, 2, 1));
        ewe("RS0000000003", "E3", "0002", 0);
        band(10.0, 2.0, -0.01, 3.0, -0.02);
        band(12.0, 2.0, -0.01, 3.0, -0.02);
    }

    void ewe(const char *acs, const char *tattoo, const char *owner, qint32 lambing) { female(acs, tattoo, owner, lambing); }
    void lambingOf(const char *acs, qint32 on) { birthOf(acs, on); }
};

} // namespace ovce_milk_test
