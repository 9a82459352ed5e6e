#pragma once
// Ovce's owner profile for the owners engine (common/owners/ownerprofile.h):
// the sheep and goats' flag OVCEKOZE, the owner's holding in the central
// registry, and the sheep culled when their owner stops ("Prekid kontrole");
// and Ovce's tables and words for the small ruminants' owner windows
// (families/flock/owners/flockowners.h).

#include "families/flock/owners/flockowners.h"
#include "common/owners/ownerprofile.h"

#include "ovce/dictionary/ovcetables.h"

namespace ovce {

const common::OwnerProfile &ownerProfile();

struct OwnerTables : flock::FlockOwnerTables<VLASNICI, AVLASNICI, MESTA, AMESTA, Asist, Ugovori, Trezor, Sluzbe, METODE,
                                             pkpo, pkpoIN, OOO, GOOLOG, HIDOVI, IZVSTAV>
{
    static const flock::FlockOwnerSetup &setup();
    // "PODSTICAJ" asks the copies in a spin box.
    static constexpr bool subsidyCopiesInSpinBox = true;
};

} // namespace ovce
