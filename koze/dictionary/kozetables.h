#pragma once
// Koze's tables under the roles the flock family's shared code takes them by
// (families/flock/dictionary/flocktableroles.h): the register, owners and code lists, births and
// production, mating plans, transfer buffers, extracts, herd-book requests and pedigree orders.

#include "families/flock/dictionary/flocktableroles.h"

#include "koze_dict/tables/AOVCE.h"
#include "koze_dict/tables/Asist.h"
#include "koze_dict/tables/EIPEDN.h"
#include "koze_dict/tables/EIPEDS.h"
#include "koze_dict/tables/EIZVODO.h"
#include "koze_dict/tables/HIDOVI.h"
#include "koze_dict/tables/IZVNAL.h"
#include "koze_dict/tables/IZVODI_OVERENI.h"
#include "koze_dict/tables/IZVSTAV.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/METODE.h"
#include "koze_dict/tables/OPROIZ.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PEDO.h"
#include "koze_dict/tables/PEDO_N.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/ROO.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/SPARN.h"
#include "koze_dict/tables/SPARS.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/T1.h"
#include "koze_dict/tables/Trezor.h"
#include "koze_dict/tables/Ugovori.h"
#include "koze_dict/tables/VLASNICI.h"
#include "koze_dict/tables/XXOPROIZ.h"
#include "koze_dict/tables/XXOVCE.h"
#include "koze_dict/tables/XXPJAG.h"
#include "koze_dict/tables/XXSPARN.h"
#include "koze_dict/tables/XXSPARS.h"
#include "koze_dict/tables/ZAHTEVHB.h"
#include "koze_dict/tables/ZAHTEVHBS.h"
#include "koze_dict/tables/ZAHTEVHBV.h"

namespace koze {

struct KozeTables
{
    HERDBOOK_FLOCK_TABLE_ROLES;
};

} // namespace koze
