#pragma once
// Koze's kinship checks of a buck, by ID and by tattoo, with their picker and print (kinship.cpp).

namespace common {
struct KinshipCheckDeclaration;
}
namespace ui {
class ProcedureRegistry;
}

namespace koze {

const common::KinshipCheckDeclaration &goatKinshipChecks();
void registerKinshipProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
