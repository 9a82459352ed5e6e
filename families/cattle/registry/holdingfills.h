#pragma once
// The owners and their holdings as the holding batches of common/registry
// take them, over the cattle columns: the owner's code, first holding (HID)
// and its address in `VLASNICI`, and the owner, identifier, address and place
// of each holding in `HIDOVI`.

#include "common/registry/registerbatches.h"

namespace cattle {

template<class VLASNICI, class HIDOVI>
common::HoldingTables holdingTables()
{
    return {.owners = &VLASNICI::def(),
            .ownerCode = VLASNICI::Field::SH_VLASNIKA,
            .ownerHolding = VLASNICI::Field::HID,
            .ownerHoldingAddress = VLASNICI::Field::HIDADRESA,
            .holdings = &HIDOVI::def(),
            .holdingOwner = HIDOVI::Field::SH_VLASNIKA,
            .holdingId = HIDOVI::Field::HID,
            .holdingAddress = HIDOVI::Field::HIDADRESA,
            .holdingPlace = HIDOVI::Field::HIDMESTO};
}

} // namespace cattle
