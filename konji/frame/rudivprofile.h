#pragma once
// Rudiv's profile: what makes the shell the horses' herd-book program.

#include "rudivprogram.h"

#include "common/frame/profile.h"

namespace rudiv {

// Names of the settings the program reads (the application state's settings).
namespace settings {
inline constexpr char kRegistrationNumber[] = "MATICNIBROJ";   // row 1
inline constexpr char kOrganisationName[] = "NAZIVFIRME";      // row 2
inline constexpr char kBilingual[] = "DVOJEZICNO";             // row 28, in capitals
inline constexpr char kCrossbredRegister[] = "REGISTARMELEZA"; // row 31, in capitals
// "1" when the central start log answered at this start, else "0".
inline constexpr char kCentralReached[] = "CENTRALNA";
} // namespace settings

// The tables of the start, on Rudiv's dictionary.
common::ShellTables shellTables();

common::Profile profile();

} // namespace rudiv
