#pragma once
// The period dialogs of the shell (common/frame/perioddialogs.h) as Krave
// registers them: their codes looked up in Krave's breeds (Rase) and regional
// organisations (Sluzbe), chosen in "BrowseRase" and "BrowseSluzbe" (which
// leave the chosen row in the session's buffer), "HF" the breed offered first.

#include "common/frame/perioddialogs.h"

namespace krave {

using common::lastSerialNumber;
using common::PeriodLookups;
using common::setLastSerialNumber;
using common::setPeriodLookups;

// The breed the breed dialogs offer when none was chosen before.
inline constexpr char kDefaultBreed[] = "HF";

void registerPeriodDialogs(ui::ProcedureRegistry &registry);

} // namespace krave
