#pragma once
// Goveda's fill of the milk-recording lists' profile, for its farm list and
// work sheets: the animals of GRLA keeping their own recording state, the
// owners and places, the inseminations of Osemen.

#include "common/milkrecording/milkrecordingprofile.h"

namespace goveda {

const common::MilkRecordingProfile &milkRecordingProfile();

} // namespace goveda
