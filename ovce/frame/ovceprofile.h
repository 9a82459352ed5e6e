#pragma once
// Ovce's profile: what makes the shell the sheep herd-book program.

#include "ovceprogram.h"

#include "common/frame/profile.h"

#include <functional>

namespace ui { class AppState; }

namespace ovce {

// Names of the values the start sets in the application state.
namespace settings {
inline constexpr char kRegistrationNumber[] = "MATICNIBROJ";   // settings row 1
inline constexpr char kOrganisationName[] = "NAZIVFIRME";      // settings row 2
inline constexpr char kPib[] = "PIB";                          // settings row 8, 9 characters
inline constexpr char kViewAllowed[] = "DozvoljenUvid";        // "1" when the regional and main organisation may view
// The organisation's number in the main organisation's registry ("0": not
// registered) and its registered name, from the registration file.
inline constexpr char kRegisteredNumber[] = "IDOOO";
inline constexpr char kRegisteredName[] = "NAZIVOOO";
// The day shift of the lambing register: 4, 5 or 6, drawn once per start.
inline constexpr char kDayShift[] = "POMAKDANA";
// The installation settings of the two unlock keys (section "UnlockKeys").
inline constexpr char kHelpUnlockKey[] = "Ovce1";
inline constexpr char kLinkUnlockKey[] = "Ovce2";
} // namespace settings

// The installation settings (section "Ovce") that name the program's version,
// its code in the version database and its row of the check file. None has a
// default: while one is missing neither version check can check.
namespace installation {
inline constexpr char kSection[] = "Ovce";
inline constexpr char kVersion[] = "Verzija";
inline constexpr char kProgramCode[] = "SifraPrograma";
inline constexpr char kCheckRow[] = "RedProvere";
} // namespace installation

// The registration with the main organisation: row 2 of the registration
// file, counted only for a number from 1 to 9998.
inline constexpr int kHighestRegisteredNumber = 9998;
// Shown at start to an organisation that is not registered.
inline constexpr char kRegisterMessage[] =
    "Regustrujte se u GOO! U File meniju imate opciju za registraciju. ";

// The tray icon's tip.
inline constexpr char kTrayTip[] = "Azuriranje programa";

// The frame's title: "OVCE <version> - <registered name>", with " ***" while
// the regional and main organisation may view the sheets.
QString frameTitle(const ui::AppState &state);

// Where the day shift comes from: a whole number from `lowest` to `highest`
// with equal chances. By default the system's random numbers; tests set their own.
using RandomSource = std::function<int(int lowest, int highest)>;
void setRandomSource(RandomSource source);

// The tables of the start, on Ovce's dictionary, with the check file's row.
common::ShellTables shellTables(int checkRow);

// The profile, with the version settings of the installation read now.
common::Profile profile();

} // namespace ovce
