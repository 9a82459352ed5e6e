#pragma once
// Koze's tables as the extract engines name them (common/extracts/extractprofile.h).

#include "common/extracts/extractprofile.h"

namespace koze::extracts {

const common::extracts::ExtractProfile &extractProfile();

} // namespace koze::extracts
