#pragma once
// Koze's mating plans: its declaration to the mating-plan engine
// (families/flock/matingplans) and the procedures registered from it.

namespace flock::matingplans {
struct MatingPlanProfile;
}
namespace ui {
class ProcedureRegistry;
}

namespace koze {

const flock::matingplans::MatingPlanProfile &matingPlanProfile();

void registerMatingPlanProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
