#pragma once
// Koze's pedigree: the linking (PoveziPoreklo, PoveziPorekloKorekcija,
// UpisIDBrojevaUPoreklo), the ancestors filled from the main organisation's
// registry for the goat forms (PreuzmiPorekloIzGOO,
// PreuzmiPorekloIzGOOPoMarkici), the central pedigree table (SveOvcePoreklo,
// VidiPOREKLO_O, PreuzimanjeID_O, PreuzimanjeOst_O) and the owners in
// registration (BrowsePKPOIN, IspisPKPOIN), all on common/registry/flock's
// shared declarations over the goats' tables.

#include <QtCore/QString>

namespace common {
struct PedigreeLinkDeclaration;
struct RegistryAncestry;
} // namespace common
namespace flock {
struct CentralPedigreeDeclaration;
} // namespace flock
namespace data {
class Session;
}
namespace ui {
class ProcedureRegistry;
}

namespace koze {

const common::PedigreeLinkDeclaration &goatPedigreeLinks();
const common::RegistryAncestry &goatRegistryAncestry();
const flock::CentralPedigreeDeclaration &goatCentralPedigree();

void registerPedigreeProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
