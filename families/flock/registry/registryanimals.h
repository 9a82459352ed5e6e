#pragma once
// The main organisation's registry animals, read only: the list in six
// orders (a pick leaves the chosen animal in the registry's buffer, its key
// in the profile's animal field) and the view of one animal, which refuses
// every other request.

namespace ui {
class ProcedureRegistry;
}

namespace flock {

struct FlockProfile;

void registerRegistryAnimals(ui::ProcedureRegistry &registry, const FlockProfile &profile);

} // namespace flock
