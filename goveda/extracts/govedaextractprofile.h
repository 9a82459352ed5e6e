#pragma once
// Goveda's tables as the extract engines see them (common/extracts/extractprofile.h):
// the cattle, their bulls, inseminations, calvings and natural matings, the owners, places, offices
// and holdings, the central e-extract table and the orders' tables.

#include "common/extracts/extractprofile.h"

namespace goveda::extracts {

const common::extracts::ExtractProfile &extractProfile();

} // namespace goveda::extracts
