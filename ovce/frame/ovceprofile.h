#pragma once
// Ovce's profile: what makes the shell the sheep herd-book program.

#include "common/frame/profile.h"
#include "common/frame/ruminantsettings.h"

namespace ovce {

// What identifies the program: its name, its version, its code in the version
// database and the code under which the start log knows it. The installation
// may name another version, code or check file row (installation below).
inline constexpr char kProgramName[] = "Ovce";
inline constexpr char kVersion[] = "4.2.40";
// The program in the version database.
inline constexpr char kProgramCode[] = "ovcesql";
// The row of the version check file that keeps the day of the last check
// (the goats' program, in the same folder, keeps row 8).
inline constexpr int kCheckRow = 7;
// The program in the start log.
inline constexpr char kStartLogCode[] = "ovce";

// Names of the values the start sets in the application state (the settings
// rows' values are common/frame/ruminantsettings.h's, the registration's and
// the day shift's families/flock/frame/registration.h's and dayshift.h's).
namespace settings {
inline constexpr const char *kRegistrationNumber = common::ruminantSettings::kRegistrationNumber;   // settings row 1
inline constexpr char kViewAllowed[] = "DozvoljenUvid";        // "1" when the regional and main organisation may view
// The installation settings of the two unlock keys (section "UnlockKeys").
inline constexpr char kHelpUnlockKey[] = "Ovce1";
inline constexpr char kLinkUnlockKey[] = "Ovce2";
} // namespace settings

// The installation settings (section "Ovce") that name another version, code
// in the version database or row of the check file than the program's own
// (above); one missing, empty or (the row) outside 1-255 is the
// program's own.
namespace installation {
inline constexpr char kSection[] = "Ovce";
inline constexpr char kVersion[] = "Verzija";
inline constexpr char kProgramCode[] = "SifraPrograma";
inline constexpr char kCheckRow[] = "RedProvere";
} // namespace installation

// The registration with the main organisation: row 2 of the registration
// file, counted only for a number from 1 to 9998.
inline constexpr int kHighestRegisteredNumber = 9998;

// The flock shell's profile (families/flock/frame/flockshellprofile.h) with the
// sheep's names, keys and folder, and the version settings of the installation
// read now.
common::Profile profile();

} // namespace ovce
