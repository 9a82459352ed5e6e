#pragma once
// Krave's tables as the extract engines see them (common/extracts/extractprofile.h):
// the cows, their bulls, inseminations and calvings, the owners, places, offices
// and holdings, the central e-extract table and the orders' tables.

#include "common/extracts/extractprofile.h"

namespace krave::herdbook {

const common::extracts::ExtractProfile &extractProfile();

} // namespace krave::herdbook
