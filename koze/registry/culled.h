#pragma once
// Koze's culled goats of a period (SpisakIzlucenih) and their print (IspisIzlucenih).

namespace flock {
struct CulledFlockDeclaration;
}
namespace ui {
class ProcedureRegistry;
}

namespace koze {

const flock::CulledFlockDeclaration &culledGoats();
void registerCulledProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
