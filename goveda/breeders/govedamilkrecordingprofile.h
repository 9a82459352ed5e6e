#pragma once
// Goveda's fill of the milk-recording lists' profile, for its farm list and
// work sheets and sampling lists: the animals of GRLA keeping their own
// recording state, the owners and places, the inseminations of Osemen, the
// sampling schedule's work table.

#include "common/milkrecording/milkrecordingprofile.h"

namespace goveda {

const common::MilkRecordingProfile &milkRecordingProfile();

} // namespace goveda
