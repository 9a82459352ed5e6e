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
struct CentralPedigreeDeclaration;
struct PedigreeLinkDeclaration;
struct RegistryAncestry;
} // namespace common
namespace data {
class Session;
}
namespace ui {
class ProcedureRegistry;
}

namespace koze {

const common::PedigreeLinkDeclaration &goatPedigreeLinks();
const common::RegistryAncestry &goatRegistryAncestry();
const common::CentralPedigreeDeclaration &goatCentralPedigree();

// KljucPretka: the registry key of the ancestor at `path` ("." the goat
// itself, "m", "o", ... "ooo") from the registry's goat with key `key`; 0
// when there is none.
qint32 ancestorKey(data::Session &session, qint32 key, const QString &path);

void registerPedigreeProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
