#pragma once
// Krave's fill of the lactation engine's profile: the events table Promene,
// the closed lactations ZLaktac and the correction-factor tables.

#include "common/lactation/lactationstore.h"

namespace krave {

const common::lactation::LactationProfile &lactationProfile();

} // namespace krave
