#pragma once
// Ovce's tables under the roles the flock family's shared code takes them by
// (families/flock/dictionary/flocktableroles.h): the register, owners and code lists, births and
// production, mating plans, transfer buffers, extracts, herd-book requests and pedigree orders.

#include "families/flock/dictionary/flocktableroles.h"

#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/Asist.h"
#include "ovce_dict/tables/EIPEDN.h"
#include "ovce_dict/tables/EIPEDS.h"
#include "ovce_dict/tables/EIZVODO.h"
#include "ovce_dict/tables/HIDOVI.h"
#include "ovce_dict/tables/IZVNAL.h"
#include "ovce_dict/tables/IZVODI_OVERENI.h"
#include "ovce_dict/tables/IZVSTAV.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/METODE.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/PEDO_N.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/ROO.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/SPARN.h"
#include "ovce_dict/tables/SPARS.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/T1.h"
#include "ovce_dict/tables/Trezor.h"
#include "ovce_dict/tables/Ugovori.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/XXOPROIZ.h"
#include "ovce_dict/tables/XXOVCE.h"
#include "ovce_dict/tables/XXPJAG.h"
#include "ovce_dict/tables/XXSPARN.h"
#include "ovce_dict/tables/XXSPARS.h"
#include "ovce_dict/tables/ZAHTEVHB.h"
#include "ovce_dict/tables/ZAHTEVHBS.h"
#include "ovce_dict/tables/ZAHTEVHBV.h"

namespace ovce {

struct OvceTables
{
    HERDBOOK_FLOCK_TABLE_ROLES;
};

} // namespace ovce
