#pragma once
// Koze's profile: what makes the shell the goats' herd-book program.

#include "kozeprogram.h"

#include "common/frame/profile.h"

namespace koze {

// Names of the values the start sets in the application state (the settings
// rows' values are common/frame/ruminantsettings.h's, the registration's
// families/flock/frame/registration.h's).
namespace settings {
inline constexpr char kViewAllowed[] = "DozvoljenUvid";   // "1" when the regional and main organisation may view
// The installation settings of the three keys (section "UnlockKeys").
inline constexpr char kHelpUnlockKey[] = "Koze1";
inline constexpr char kOldProgramUnlockKey[] = "Koze2";
inline constexpr char kLinkUnlockKey[] = "Koze3";
} // namespace settings

// The registration with the main organisation counts for a number from 1 to 999.
inline constexpr int kHighestRegisteredNumber = 999;

// The flock shell's profile (families/flock/frame/flockshellprofile.h) with the
// goats' names, keys and folders.
common::Profile profile();

} // namespace koze
