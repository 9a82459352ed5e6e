#pragma once
// Goveda's take-over from the previous program generation: its 29 old files
// (oldfiles.h) and the rules of single files, for the engine
// common::OldDataMigration. Each file's table is written in a transaction of
// its own; a table that holds rows is left alone.
//   - bulls of the dairy breeds are left out by rule ("HF", "RHF", "SIM",
//     "BS", no breed, or a breed beginning with "HOL", "SIM" or "BROW");
//   - animals: a birth date 0 becomes 1 January 1901, the herd kind "Tovne";
//   - finance lines of fpromene and stavkef are numbered "XXX-0000000" on;
//   - assistants' passwords are stored as salted hashes;
//   - a letter longer than its column (7,999 characters) is cut to it, and the summary says so;
//   - the commission records (kzkrave) become show records, with one show per
//     owner and year and one show per year;
//   - then the fixes of the show records and the animals' herd-book sections,
//     in one transaction: one the database refuses leaves none of them, is
//     told, and the next run (which leaves the filled tables alone) makes
//     them again.
#include "common/admin/migration.h"

namespace goveda {

// What the profile carries for the take-over.
common::OldFileMigration oldFileMigration();

// Whether an old bull of this breed text is left out (trailing blanks ignored).
bool oldBullLeftOut(const QString &breedText);

// The longest letter text the letters' table keeps.
inline constexpr int kLetterTextLimit = 7999;

} // namespace goveda
