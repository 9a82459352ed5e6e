#pragma once
// The young-stock prints are the engine's (families/cattle/youngstock/youngstockprints.h):
// IspisPodmlatkaV and IspisProizIns over Krave's tables.

#include "families/cattle/youngstock/youngstockprints.h"

namespace krave {

using cattle::institutePrint;
using cattle::instituteLetterhead;
using cattle::ownerYoungStockPrint;

} // namespace krave
