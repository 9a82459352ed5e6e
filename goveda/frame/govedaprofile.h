#pragma once
// Goveda's profile: what makes the shell the beef-cattle herd-book program.

#include "govedaprogram.h"

#include "common/frame/profile.h"

namespace goveda {

// Names of the settings the program reads (application state's settings).
namespace settings {
inline constexpr char kRegistrationNumber[] = "MATICNIBROJ";   // row 1
inline constexpr char kOrganisationName[] = "NAZIVFIRME";      // row 2
inline constexpr char kViewAllowed[] = "DozvoljenUvid";        // "1" when the regional and main organisation may view
// The lock date of the calving register (locked period 2).
inline constexpr char kRegisterLockedTo[] = "ZAKLJUCANREGISTAR";
// The installation settings of the two unlock keys (section "UnlockKeys").
inline constexpr char kFirstUnlockKey[] = "Goveda1";
inline constexpr char kSecondUnlockKey[] = "Goveda2";
} // namespace settings

// The tables of the start, on Goveda's dictionary.
common::ShellTables shellTables();

common::Profile profile();

} // namespace goveda
