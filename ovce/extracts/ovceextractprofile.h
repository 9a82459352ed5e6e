#pragma once
// Ovce's tables as the extract engines name them (common/extracts/extractprofile.h).

#include "common/extracts/extractprofile.h"

namespace ovce::extracts {

const common::extracts::ExtractProfile &extractProfile();

} // namespace ovce::extracts
