#pragma once
// Krave's fill of the milk-recording lists' profile: the cows of GRLA
// keeping their own recording state, the owners, places and remarks, the
// test days and calvings of Promene, the inseminations of Osemen with the
// bulls, the owners' notes and journal, the sampling schedule's work table.

#include "common/milkrecording/milkrecordingprofile.h"

namespace krave {

const common::MilkRecordingProfile &milkRecordingProfile();

} // namespace krave
