#pragma once
// Koze's owner profile for the owners engine (common/owners/ownerprofile.h):
// the sheep and goats' flag OVCEKOZE, the owner's holding in the central
// registry, and the goats culled when their owner stops ("Prekid kontrole");
// and Koze's tables and words for the small ruminants' owner windows
// (families/flock/owners/flockowners.h).

#include "families/flock/owners/flockowners.h"
#include "common/owners/ownerprofile.h"

#include "koze_dict/tables/AMESTA.h"
#include "koze_dict/tables/AVLASNICI.h"
#include "koze_dict/tables/Asist.h"
#include "koze_dict/tables/GOOLOG.h"
#include "koze_dict/tables/HIDOVI.h"
#include "koze_dict/tables/IZVSTAV.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/METODE.h"
#include "koze_dict/tables/OOO.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/Trezor.h"
#include "koze_dict/tables/Ugovori.h"
#include "koze_dict/tables/VLASNICI.h"
#include "koze_dict/tables/pkpo.h"
#include "koze_dict/tables/pkpoIN.h"

namespace koze {

const common::OwnerProfile &ownerProfile();

struct OwnerTables : common::FlockOwnerTables<VLASNICI, AVLASNICI, MESTA, AMESTA, Asist, Ugovori, Trezor, Sluzbe, METODE,
                                             pkpo, pkpoIN, OOO, GOOLOG, HIDOVI, IZVSTAV>
{
    static const common::FlockOwnerSetup &setup();
};

} // namespace koze
