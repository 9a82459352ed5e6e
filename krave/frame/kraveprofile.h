#pragma once
// Krave's profile: what makes the shell the dairy-cow herd-book program.

#include "kraveprogram.h"

#include "common/frame/profile.h"

namespace krave {

// Names of the settings the program reads most (application state's settings).
namespace settings {
inline constexpr char kRegistrationNumber[] = "MaticniBrojOOO";   // row 1
inline constexpr char kOrganisationName[] = "NAZIVFIRME";         // row 2
inline constexpr char kLoginRequired[] = "Prijavljivanje";        // row 30: "DA" switches the login on
inline constexpr char kViewAllowed[] = "DozvoljenUvid";           // "1" when the regional and main organisation may view
// Lock dates (application state's lock dates).
inline constexpr char kFinanceDate[] = "DatumFin";                // row 32
inline constexpr char kLactationsLockedTo[] = "LaktacijeZakljucaneDo";  // locked period 1
inline constexpr char kRegisterLockedTo[] = "RegistarZakljucanDo";      // locked period 2
} // namespace settings

// The whole profile. Its schema steps (with their trigger) and its old-file
// migration live above the frame: the program's main adds them with
// krave::addAdministration (krave/admin/adminprocedures.h).
common::Profile profile();

} // namespace krave
