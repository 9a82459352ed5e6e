#pragma once
// Svinje's profile: what makes the shell the pigs' herd-book program.

#include "svinjeprogram.h"

#include "common/frame/profile.h"

namespace svinje {

// Names of the settings the program reads (application state's settings),
// filled from the settings rows at every start.
namespace settings {
inline constexpr char kRegistrationNumber[] = "MATICNIBROJ";   // row 1
inline constexpr char kOrganisationName[] = "NAZIVFIRME";      // row 2
inline constexpr char kYear[] = "GODINA";                      // row 25: the working year
// Row 26: where the letter of an animal's identifier stands (empty or "3": the
// third character, anything else the first).
inline constexpr char kLetterPosition[] = "POZICIJASLOVA";
// The installation setting (section "UnlockKeys") of the key that shows the
// take-over from the previous program generation.
inline constexpr char kOldProgramUnlockKey[] = "Svinje";
} // namespace settings

// The register book of the pigs taken over from other organisations, made
// at the start when missing.
inline constexpr char kOtherOrganisationsBook[] = "XX";
inline constexpr char kOtherOrganisationsBookName[] = "Registri drugih OOO";

// The tables of the start, on Svinje's dictionary.
common::ShellTables shellTables();

common::Profile profile();

} // namespace svinje
