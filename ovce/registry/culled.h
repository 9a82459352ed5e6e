#pragma once
// Ovce's culled sheep of a period (SpisakIzlucenih) and their print
// (IspisIzlucenih), and the yearlings' tattoos put right from the lambing
// register (SetUpisiTetovir, KorekcijaTetovirBrojeva).

namespace common::flock {
struct CulledFlockDeclaration;
}
namespace ui {
class ProcedureRegistry;
}

namespace ovce {

const common::flock::CulledFlockDeclaration &culledSheep();

void registerCulledProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
