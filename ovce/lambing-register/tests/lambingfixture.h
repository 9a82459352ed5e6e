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

#include <algorithm>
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
protected:
    // The lambing `recno` as the row a form is opened on to change it.
    void changing(const QString &recno)
    {
        windows->record<ovce::PJAG>().RECNO = recno;
        ASSERT_TRUE(windows->access<ovce::PJAG>().open());
        ASSERT_TRUE(windows->access<ovce::PJAG>().fetch(ovce::PJAG::Key::PO_RECNO));
    }

    // A failure told as it should be: a message that begins with `told` (what
    // was not done, what to do) and goes on with the engine's words.
    void expectToldWithTheEnginesWords(const QString &told)
    {
        const QStringList shown = shownMessages();
        const auto it = std::find_if(shown.begin(), shown.end(), [&](const QString &m) { return m.startsWith(told); });
        ASSERT_NE(it, shown.end()) << shown.join(QStringLiteral(" / ")).toStdString();
        EXPECT_GT(it->size(), told.size()) << "the engine's words follow";
    }
};

} // namespace ovce_lambing_test
