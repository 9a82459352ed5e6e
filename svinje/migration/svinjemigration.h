#pragma once
// Svinje's take-over from the previous program generation, for the engine
// common::OldDataMigration: its 28 old files (oldfiles.h), in one
// transaction, a table that holds rows left alone, and the rules of single
// files:
//   - the settings the start seeded keep their values; an old value fills
//     only a row still empty;
//   - assistants' passwords are stored as salted hashes;
//   - a pig without an identifier takes "*", its breeder, "-" and its tattoo
//     ("*12-345"); the pigs are taken over also into a register that holds
//     some, but a pig whose identifier was there before is left out; a pig
//     refused by a key it shares with another old pig is tried again with
//     breeder "." and then owner "." too, and one still refused is named in
//     the summary and in the data root's "svinje_nijePreuzeto.txt";
//   - litters and invoice items are numbered in RECNO ("XXX-0000000"), which
//     makes their keys unique;
//   - then every commission line takes its owner's place's organisation.

#include "common/admin/migration.h"

namespace ui { class ProcedureRegistry; }

namespace svinje {

common::OldFileMigration oldFileMigration();

// The file of the pigs not taken over, as the old program's path names it.
inline constexpr char kNotTakenOverFile[] = "c:\\tolvenk\\svinje_nijePreuzeto.txt";

// PreuzmiStariProgram: the migration window over oldFileMigration().
void registerMigrationProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
