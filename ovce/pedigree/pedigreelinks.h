#pragma once
// Ovce's pedigree declarations (pedigreeprocedures.cpp): the walk of the main
// breeding organisation's registry, the pedigree linking over the sheep
// register `Ovce` and the lambing register `PJAG`, the kinship checks and the
// central pedigree table, each the flock family's shared one over Ovce's
// tables and words.

namespace common {
struct PedigreeLinkDeclaration;
struct RegistryAncestry;
}
namespace flock {
struct CentralPedigreeDeclaration;
struct KinshipCheckDeclaration;
}

namespace ovce {

// The sheep's ancestors in the registry: the registry's sheep `OVCEGOO`, the
// sheep register `Ovce` whose buffer is filled, its second buffer `OvceAlias`
// for an ancestor's own record; common::RegistryWalk over it gives the
// registry key of an ancestor along a path.
const common::RegistryAncestry &sheepRegistryAncestry();

// PoveziPoreklo, PoveziPorekloKorekcija, UpisIDaRoditelja, UpisIDBrojevaUPoreklo.
const common::PedigreeLinkDeclaration &sheepPedigreeLinks();

// The kinship checks by ID and by tattoo, the ram picker and the print.
const flock::KinshipCheckDeclaration &sheepKinshipChecks();

// The central pedigree table's list, form and take-overs.
const flock::CentralPedigreeDeclaration &sheepCentralPedigree();

} // namespace ovce
