#pragma once
// Ovce's declaration of the pedigree linking (common/registry/pedigreelink.h):
// the sheep register `Ovce`, the lambing register `PJAG`, their columns and
// the statements' marks.

namespace common {
struct PedigreeLinkDeclaration;
struct RegistryKeysDeclaration;
struct KinshipCheckDeclaration;
struct CentralPedigreeDeclaration;
}
namespace ui {
class ProcedureRegistry;
}

namespace ovce {

const common::PedigreeLinkDeclaration &sheepPedigreeLinks();

// PoveziPoreklo, PoveziPorekloKorekcija, UpisIDaRoditelja, UpisIDBrojevaUPoreklo.
void registerPedigreeLinkProcedures(ui::ProcedureRegistry &registry);

// PreuzmiKljuceve (registrykeys.cpp).
const common::RegistryKeysDeclaration &sheepRegistryKeys();
void registerRegistryKeyProcedures(ui::ProcedureRegistry &registry);

// The kinship checks by ID and by tattoo, the ram picker and the print (kinship.cpp).
const common::KinshipCheckDeclaration &sheepKinshipChecks();
void registerKinshipProcedures(ui::ProcedureRegistry &registry);

// The central pedigree table's list, form and take-overs (centralpedigree.cpp).
const common::CentralPedigreeDeclaration &sheepCentralPedigree();
void registerCentralPedigreeProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
