#pragma once
// What the reviews' prints share (families/cattle/herdcounts/printsupport.h).

#include "families/cattle/herdcounts/printsupport.h"

namespace krave::reviews::Internal {

using cattle::herdcounts::Internal::StartValues;
using cattle::herdcounts::Internal::addPageNumberFooter;
using cattle::herdcounts::Internal::runToOutput;
using cattle::herdcounts::Internal::valuesController;

} // namespace krave::reviews::Internal
