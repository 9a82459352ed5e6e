#pragma once
// Svinje's owner profile for the owners engine: the owners table VLASNICI
// with no species flag (every owner keeps pigs), inactive owners grey, no
// culling when an owner is made inactive.

#include "common/owners/ownerprofile.h"

namespace svinje {

const common::OwnerProfile &ownerProfile();

} // namespace svinje
