#pragma once
// The windows of the mating plans, registered under the profile's names: a
// male's periods and their form (with the three fills of a new period), the
// selection list with its hand entry and the female picker, the females of a
// period with their form, the creation from the births, the unplanned
// females, the year and quarter dialog and the prints.
//
//     flock::matingplans::registerMatingPlanWindows(registry, ovce::matingPlanProfile());
//
// The called windows read the caller's current records: the male (the
// animals' buffer), the owner and place (the owners' and places' buffers),
// the period (the periods' buffer), the per-female view's row.

namespace ui {
class ProcedureRegistry;
}

namespace flock::matingplans {

struct MatingPlanProfile;

// `profile` must outlive the registry.
void registerMatingPlanWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &profile);

} // namespace flock::matingplans
