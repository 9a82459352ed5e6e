#pragma once
// The prints of the reproduction records on Krave's tables: the prints of
// common/reproduction with Krave's profile (IspisSvihOsemen prints the
// period's inseminations with their count).

#include "families/cattle/reproduction/reproductionprints.h"

namespace krave::reproduction {

using cattle::reproduction::Print;
using cattle::reproduction::PrintOptions;
using cattle::reproduction::holdingOrders;

const cattle::reproduction::PrintProfile &printProfile();

std::unique_ptr<report::ViewReport> makePrint(data::Session &session, Print print, const PrintOptions &options = {});

} // namespace krave::reproduction
