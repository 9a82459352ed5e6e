#pragma once
// Ovce's mating plans: its declaration to the mating-plan engine
// (families/flock/matingplans) and the procedures registered from it.

namespace flock::matingplans {
struct MatingPlanProfile;
}
namespace ui {
class ProcedureRegistry;
}

namespace ovce {

const flock::matingplans::MatingPlanProfile &matingPlanProfile();

void registerMatingPlanProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
