#pragma once
// The register serial number (MATBR) of a new Krave animal: the register
// numbers of every program (common/registry/registernumber.h) over Krave's
// animal profile. The largest number not above 999999, plus one, read and
// taken in one transaction, so two workstations never take one number.

#include "common/registry/registernumber.h"

namespace krave {

class RegisterNumber : public common::RegisterNumber
{
public:
    // Sets MATBR of the animal in the session's GRLA buffer to the next number
    // and adds the animal, in one transaction (nested in the caller's when one
    // is open). On failure nothing is added and MATBR is as it was.
    static data::Result insertAnimal(data::Session &session);

    // The next number as the table now stands (no lock: for display only).
    static data::Result peek(data::Session &session, int *number);
};

} // namespace krave
