#pragma once
// Koze's kinship checks of a buck, by ID and by tattoo, with their picker and print (kinship.cpp).

namespace flock {
struct KinshipCheckDeclaration;
}
namespace ui {
class ProcedureRegistry;
}

namespace koze {

const flock::KinshipCheckDeclaration &goatKinshipChecks();
void registerKinshipProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
