#pragma once
// The lambing forms: UpdateJagnjenja, one row of the lambing register with
// its dam, sire and owner looked up and picked, and UpdatePJAG, the same form
// for one dam (the current sheep), which enters a litter lamb after lamb:
// the birth form of common/calvings over Ovce's declaration.

#include "lambingprofile.h"

#include "families/flock/calvings/flockbirthform.h"

namespace ovce {

using LambingForm = common::FlockBirthForm<LambingRecords>;

} // namespace ovce
