#pragma once
// Ovce's sheep register, registered by the names the menu and the other parts
// use, and the declarations its parts make to the flock family's engines.

namespace common {
struct AnimalProfile;
}
namespace flock {
struct CulledFlockDeclaration;
}
namespace ui {
class ProcedureRegistry;
}

namespace ovce {

void registerRegistryProcedures(ui::ProcedureRegistry &registry);

// The sheep register as the identifier change sees it: every reference of a
// sheep's identifier, each with the number a failure names.
const common::AnimalProfile &sheepIdProfile();

// The culled sheep of a period (SpisakIzlucenih) and their print
// (IspisIzlucenih), and the yearlings' tattoos put right from the lambing
// register (SetUpisiTetovir, KorekcijaTetovirBrojeva) (culled.cpp).
const flock::CulledFlockDeclaration &culledSheep();
void registerCulledProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
