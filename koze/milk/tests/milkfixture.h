#pragma once
// Koze's milk recording on each engine: three owners (the first with its
// laboratory number and a 10-hour interval, the second with neither, the
// third milking 16 hours apart), goats with their kiddings, the factor bands
// from 9 and 11 hours, and the helpers of families/flock/tests/laboratory/flockmilkfixture.h.

#include "families/flock/tests/laboratory/flockmilkfixture.h"
#include "families/flock/tests/milkrecording/flockmilktesttables.h"
#include "koze/dictionary/tests/kozeenginetest.h"

#include "koze_dict/tables/FMAST.h"
#include "koze_dict/tables/FMLEKO.h"
#include "koze_dict/tables/KMLEKO.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/UPARENO.h"
#include "koze_dict/tables/VLASNICI.h"

namespace koze_milk_test {

using flockmilktest::day;

struct Goats : flockmilktest::MilkTestTables<kozetest::EngineTest, koze::VLASNICI, koze::Ovce, koze::PJAG, koze::UPARENO,
                                             koze::KPROIZ, koze::KMLEKO, koze::FMLEKO, koze::FMAST>
{
    static constexpr double fat = 4.0;
    static constexpr double protein = 3.0;
};

class MilkTest : public flockmilktest::MilkTest<Goats>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        owner("0001", "Petrović Petar", 123, 10);
        owner("0002", "Jovanović Jovan", 0, 0);
        owner("0003", "Marković Marko", 0, 16);
        goat("RS0000000001", "K1", "0001", day(2024, 1, 20));
        goat("RS0000000002", "K2", "0001", day(2024, 2, 1));
        goat("RS0000000003", "K3", "0002", 0);
        // The morning's figures differ by band, so the band a test day used shows.
        band(9.0, 1.9, -0.004, 2.5, -0.01);
        band(11.0, 1.9, -0.004, 2.7, -0.01);
    }

    void goat(const char *acs, const char *tattoo, const char *owner, qint32 kidding) { female(acs, tattoo, owner, kidding); }
    void kiddingOf(const char *acs, qint32 on) { birthOf(acs, on); }
};

} // namespace koze_milk_test
