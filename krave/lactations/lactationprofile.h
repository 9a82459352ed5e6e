#pragma once
// Krave's fill of the lactation engine's profile: the events table Promene,
// the closed lactations ZLaktac and the correction-factor tables; and of the
// closed-lactation lists' and print's: ZLaktac with the cows (GRLA, the dams
// through Majke), the bulls, the owners, assistants, places, districts and
// offices.

#include "common/lactation/lactationstore.h"
#include "common/lactationlists/closedlactationlist.h"

namespace krave {

const common::lactation::LactationProfile &lactationProfile();
const common::lactation::ClosedListProfile &closedListProfile();

} // namespace krave
