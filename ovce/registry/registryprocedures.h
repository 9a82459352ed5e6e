#pragma once
// Ovce's sheep register, registered by the names the menu and the other parts
// use, and the declarations its parts make to the flock family's engines.

namespace common {
struct AnimalProfile;
}
namespace common::flock {
struct CulledFlockDeclaration;
}
namespace ui {
class ProcedureRegistry;
}

namespace ovce {

void registerRegistryProcedures(ui::ProcedureRegistry &registry);

// The tattoo and identifier changes (retagging.cpp): the sheep list they are
// chosen from (PromenaTetovira), the tattoo change (MenjajTetovir), the
// identifier change (MenjajID) with the sheep's catalogue of references, and
// the re-tag log (BrowseRemark) with the repeated change of a logged row.
// sheepIdProfile() is the sheep register as the identifier change sees it:
// every reference of a sheep's identifier, each with the number a failure names.
const common::AnimalProfile &sheepIdProfile();
void registerRetaggingProcedures(ui::ProcedureRegistry &registry);

// The culled sheep of a period (SpisakIzlucenih) and their print
// (IspisIzlucenih), and the yearlings' tattoos put right from the lambing
// register (SetUpisiTetovir, KorekcijaTetovirBrojeva) (culled.cpp).
const common::flock::CulledFlockDeclaration &culledSheep();
void registerCulledProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
