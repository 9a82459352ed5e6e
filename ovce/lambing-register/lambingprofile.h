#pragma once
// Ovce's declaration of its lambings to the birth rows of common/calvings:
// the litter types, the service-day rules of the two forms, the checks'
// limits and texts, and the tables by role.

#include "common/calvings/flockbirthsave.h"

namespace ovce {

const common::FlockBirthProfile &lambingProfile();
common::FlockBirthTables lambingTables();

} // namespace ovce
