#pragma once
// Ovce's mating plans on each engine (families/flock/tests/matingplans/flockplancases.h):
// its tables and a small flock of two owners in Beograd, the breeds PRAMENKA
// and ROMANOVSKA, the rams R1 (licensed) and R2.

#include "ovce/mating-plans/matingplans.h"

#include "ovce/dictionary/tests/ovceenginetest.h"

#include "families/flock/matingplans/planfill.h"
#include "families/flock/matingplans/plancreation.h"
#include "families/flock/tests/matingplans/flockplancases.h"
#include "platform/data/exec.h"
#include "ovce/dictionary/ovcetables.h"

#include <QtCore/QString>

namespace ovce_plans_test {

using flockplantest::day;

struct PlanTraits
{
    using Engine = ovcetest::EngineTest;
    using Animal = ovce::Ovce;
    HERDBOOK_FLOCK_TABLE_NAMES(ovce);

    static inline const QString name = QStringLiteral("Ovce");
    static inline const QString firm = QStringLiteral("OOO Stado");
    static inline const QString placeCode = QStringLiteral("11000");
    static inline const QString placeName = QStringLiteral("Beograd");
    static inline const QString ownerPrefix = QStringLiteral("Vlasnik ");
    static constexpr const char *breeds[] = {"PRAMENKA", "ROMANOVSKA"};
    static constexpr const char *males[2][2] = {{"RS0000000010", "R1"}, {"RS0000000011", "R2"}};
    static inline const QString licence = QStringLiteral("L-12");

    static void registerPlans(ui::ProcedureRegistry &registry) { ovce::registerMatingPlanProcedures(registry); }
    static const flock::matingplans::MatingPlanProfile &profile() { return ovce::matingPlanProfile(); }
};

using PlanTest = flockplantest::PlanFixture<PlanTraits>;

} // namespace ovce_plans_test
