#pragma once
// Krave's migration from the previous program generation: its old files
// (oldfilelayouts.cpp) and the rules of single files (bull breeds to their
// codes, a missing birth date, the lifetime fat clamp, running numbers of
// finance lines, hashed assistant passwords, the commission records of cows
// that feed the show tables too). The engine is the shell's
// (common/admin/migration.h).
#include "common/admin/migration.h"

namespace krave {

using common::MigrationFileSummary;
using common::MigrationResult;
using common::OldDataMigration;

// What the profile carries for the migration.
common::OldFileMigration oldFileMigration();

// The breed code of an old bull's breed text (first matching beginning, case
// counting); any other text is returned unchanged.
QString oldBullBreedCode(const QString &breedText);

} // namespace krave
