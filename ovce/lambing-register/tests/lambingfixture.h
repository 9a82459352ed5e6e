#pragma once
// The lambing register's windows on each engine
// (families/flock/tests/calvings/flockbirthfixture.h): Ovce's tables, ewes
// with their pedigrees and keys, rams of both owners, the clock standing at
// 1 March 2025, half past ten.

#include "ovce/lambing-register/lambingregisterprocedures.h"

#include "ovce/dictionary/tests/ovceenginetest.h"

#include "families/flock/tests/calvings/flockbirthfixture.h"
#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/VLASNICI.h"

#include <span>

namespace ovce_lambing_test {

using flockbirthtest::day;

struct LambingTraits
    : flockbirthtest::BirthTables<ovcetest::EngineTest, ovce::Ovce, ovce::PJAG, ovce::VLASNICI, ovce::Rase>
{
    static inline const QString name = QStringLiteral("Ovce");
    static inline const QString breed = QStringLiteral("PRAMENKA");
    static inline const QString damTattoo = QStringLiteral("E1");
    static inline const QTime clockTime = QTime(10, 30);

    static void registerProcedures(ui::ProcedureRegistry &registry) { ovce::registerLambingRegisterProcedures(registry); }

    static std::span<const flockbirthtest::FlockAnimal> flock()
    {
        static const flockbirthtest::FlockAnimal sheep[] = {
            {"RS0000000001", "E1", "0001", "Ž", day(2022, 1, 10), 101, 0, "S1", "D1", "G1", "R7", "D9"},
            {"RS0000000002", "E2", "0001", "Ž", day(2024, 6, 1), 102},
            {"RS0000000010", "R1", "0001", "M", day(2021, 5, 1), 201, 0, "S1", "", "", "", "D9"},
            {"RS0000000011", "R2", "0002", "M", day(2021, 5, 2), 202},
            {"RS0000000012", "R3", "0001", "M", day(2020, 5, 3), 203, day(2024, 12, 1)},
        };
        return sheep;
    }
};

class LambingTest : public flockbirthtest::BirthFixture<LambingTraits>
{
};

} // namespace ovce_lambing_test
