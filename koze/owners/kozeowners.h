#pragma once
// Koze's owner profile for the owners engine (common/owners/ownerprofile.h):
// the sheep and goats' flag OVCEKOZE, the owner's holding in the central
// registry, and the goats culled when their owner stops ("Prekid kontrole");
// and Koze's tables and words for the small ruminants' owner windows
// (families/flock/owners/flockowners.h).

#include "families/flock/owners/flockowners.h"
#include "common/owners/ownerprofile.h"

#include "koze/dictionary/kozetables.h"

namespace koze {

const common::OwnerProfile &ownerProfile();

struct OwnerTables : flock::FlockOwnerTables<VLASNICI, AVLASNICI, MESTA, AMESTA, Asist, Ugovori, Trezor, Sluzbe, METODE,
                                             pkpo, pkpoIN, OOO, GOOLOG, HIDOVI, IZVSTAV>
{
    static const flock::FlockOwnerSetup &setup();
};

} // namespace koze
