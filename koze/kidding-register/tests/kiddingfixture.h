/*
 * Supplies what BirthFixture needs to run Koze's kidding tests: the table types, the procedures to
 * register, a breed, a clock time and a small flock. KiddingTraits holds these as static members,
 * and KiddingTest binds them to the shared fixture, so the test classes derived from it start from
 * the same goats.
 */
#pragma once
// The kidding register's windows on each engine
// (families/flock/tests/calvings/flockbirthfixture.h): Koze's tables, does
// with their pedigrees, bucks of both owners, the clock standing at ten past
// midnight on 1 March 2025 (a clock value below 1,000,000).

#include "koze/kidding-register/kiddingregisterprocedures.h"

#include "koze/dictionary/tests/kozeenginetest.h"

#include "families/flock/tests/calvings/flockbirthfixture.h"
#include "koze_dict/tables/AOVCE.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/VLASNICI.h"

#include <span>

namespace koze_kidding_test {

using flockbirthtest::day;

struct KiddingTraits
    : flockbirthtest::BirthTables<kozetest::EngineTest, koze::Ovce, koze::PJAG, koze::VLASNICI, koze::Rase>
{
    static inline const QString name = QStringLiteral("Koze");
    static inline const QString breed = QStringLiteral("SANSKA");
    static inline const QString damTattoo = QStringLiteral("D1");
    static inline const QTime clockTime = QTime(0, 10);

    static void registerProcedures(ui::ProcedureRegistry &registry) { koze::registerKiddingRegisterProcedures(registry); }

    static std::span<const flockbirthtest::FlockAnimal> flock()
    {
        // Static because the returned span only points at the array. The first doe and B1 both
        // carry S1 and M1, the values the kinship warnings name; B1 and B2 stand under different
        // owners, 0001 and 0002.
        static const flockbirthtest::FlockAnimal goats[] = {
            {"RK0000000001", "D1", "0001", "Ž", day(2022, 1, 10), 0, 0, "S1", "M1", "G1", "R7", "D9"},
            {"RK0000000002", "D2", "0001", "Ž", day(2024, 6, 1)},
            {"RK0000000010", "B1", "0001", "M", day(2021, 5, 1), 0, 0, "S1", "", "", "", "M1"},
            {"RK0000000011", "B2", "0002", "M", day(2021, 5, 2)},
            {"RK0000000012", "B3", "0001", "M", day(2020, 5, 3), 0, day(2024, 12, 1)},
        };
        return goats;
    }
};

class KiddingTest : public flockbirthtest::BirthFixture<KiddingTraits>
{
};

} // namespace koze_kidding_test
