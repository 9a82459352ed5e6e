#pragma once
// What the reviews' prints share (families/cattle/herdcounts/printsupport.h).

#include "families/cattle/herdcounts/printsupport.h"

namespace krave::reviews::Internal {

using common::herdcounts::Internal::StartValues;
using common::herdcounts::Internal::addPageNumberFooter;
using common::herdcounts::Internal::runToOutput;
using common::herdcounts::Internal::valuesController;

} // namespace krave::reviews::Internal
