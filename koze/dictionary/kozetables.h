#pragma once
// The tables Koze declares to the flock family's shared code, in one place: `KozeTables` names them
// under the roles that code takes them by (families/flock/dictionary/flocktableroles.h), and the
// register's, owners', licensing's, extracts' and certificates' declarations take the others
// (aliases, logs, the central registry's, the commission's) by their own names from here.

#include "families/flock/dictionary/flocktableroles.h"

#include "koze_dict/tables/AMESTA.h"
#include "koze_dict/tables/AOVCE.h"
#include "koze_dict/tables/AVLASNICI.h"
#include "koze_dict/tables/Asist.h"
#include "koze_dict/tables/BOKSOVI.h"
#include "koze_dict/tables/EIPEDN.h"
#include "koze_dict/tables/EIPEDS.h"
#include "koze_dict/tables/EIZVODO.h"
#include "koze_dict/tables/GOOLOG.h"
#include "koze_dict/tables/HIDOVI.h"
#include "koze_dict/tables/IZLUCENO.h"
#include "koze_dict/tables/IZVNAL.h"
#include "koze_dict/tables/IZVODI_OVERENI.h"
#include "koze_dict/tables/IZVSTAV.h"
#include "koze_dict/tables/KMLEKO.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/KZAPO_NS.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/METODE.h"
#include "koze_dict/tables/OOO.h"
#include "koze_dict/tables/OPROIZ.h"
#include "koze_dict/tables/OVCEGOO.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/OvceAlias.h"
#include "koze_dict/tables/PEDO.h"
#include "koze_dict/tables/PEDO_N.h"
#include "koze_dict/tables/PIZVEST.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/PJAGAlias.h"
#include "koze_dict/tables/PODPOR_O.h"
#include "koze_dict/tables/POREKLO_O.h"
#include "koze_dict/tables/QSpisak.h"
#include "koze_dict/tables/REMARK.h"
#include "koze_dict/tables/ROO.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/RaseGOO.h"
#include "koze_dict/tables/SPARN.h"
#include "koze_dict/tables/SPARS.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/T1.h"
#include "koze_dict/tables/TSQLVAR.h"
#include "koze_dict/tables/Trezor.h"
#include "koze_dict/tables/UPARENO.h"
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
#include "koze_dict/tables/pkpo.h"
#include "koze_dict/tables/pkpoIN.h"

namespace koze {

struct KozeTables
{
    HERDBOOK_FLOCK_TABLE_ROLES;
};

} // namespace koze
