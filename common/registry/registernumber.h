#pragma once
// The register serial number of a new animal: the largest number of the
// organisation's animals not above 999999, plus one (1 for the first). The
// number is read and the animal added in one transaction that keeps every
// other workstation's allocation waiting, so two workstations never take one
// number. The animal table and its number field are the animal profile's.

#include "animalprofile.h"

namespace data {
class Result;
class Session;
} // namespace data

namespace common {

class RegisterNumber
{
public:
    static constexpr int Highest = 999999;

    // Sets the number of the animal in the session's buffer of the animal
    // table to the next one and adds the animal (an insert has no relation to
    // apply: the table manager adds it), in one transaction, nested in the
    // caller's when one is open. On failure nothing is added and the number is
    // as it was.
    static data::Result insertAnimal(data::Session &session, const AnimalProfile &kind);

    // The next number as the table now stands (no lock: for display only).
    static data::Result peek(data::Session &session, const AnimalProfile &kind, int *number);
};

} // namespace common
