#pragma once
// The settings rows 1 to 29 of the small ruminants' programs, which share the
// organisation's settings table: the captions a new row gets and the values
// the start keeps (each cut to its width). The rows hold no lock date.

#include "profile.h"

#include <QtCore/QList>

namespace common {

// The application state's names of the values the rows give.
namespace ruminantSettings {
inline constexpr char kRegistrationNumber[] = "MATICNIBROJ";   // row 1
inline constexpr char kOrganisationName[] = "NAZIVFIRME";      // row 2
inline constexpr char kPib[] = "PIB";                          // row 8, 9 characters
inline constexpr char kYear[] = "GODINA";                      // row 25
} // namespace ruminantSettings

QList<SettingRow> ruminantSettingRows();

} // namespace common
