#pragma once
// The tables Ovce declares to the flock family's shared code, in one place: `OvceTables` names them
// under the roles that code takes them by (families/flock/dictionary/flocktableroles.h), and the
// register's, owners', licensing's, extracts' and certificates' declarations take the others
// (aliases, logs, the central registry's, the commission's) by their own names from here.

#include "families/flock/dictionary/flocktableroles.h"

#include "ovce_dict/tables/AMESTA.h"
#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/AVLASNICI.h"
#include "ovce_dict/tables/Asist.h"
#include "ovce_dict/tables/BOKSOVI.h"
#include "ovce_dict/tables/EIPEDN.h"
#include "ovce_dict/tables/EIPEDS.h"
#include "ovce_dict/tables/EIZVODO.h"
#include "ovce_dict/tables/GOOLOG.h"
#include "ovce_dict/tables/HIDOVI.h"
#include "ovce_dict/tables/IZLUCENO.h"
#include "ovce_dict/tables/IZVNAL.h"
#include "ovce_dict/tables/IZVODI_OVERENI.h"
#include "ovce_dict/tables/IZVSTAV.h"
#include "ovce_dict/tables/KMLEKO.h"
#include "ovce_dict/tables/KPROIZ.h"
#include "ovce_dict/tables/KZAPO_NS.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/METODE.h"
#include "ovce_dict/tables/OOO.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/OVCEGOO.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/OvceAlias.h"
#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/PEDO_N.h"
#include "ovce_dict/tables/PIZVEST.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/PJAGAlias.h"
#include "ovce_dict/tables/PODPOR_O.h"
#include "ovce_dict/tables/POREKLO_O.h"
#include "ovce_dict/tables/QSpisak.h"
#include "ovce_dict/tables/REMARK.h"
#include "ovce_dict/tables/ROO.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/RaseGOO.h"
#include "ovce_dict/tables/SPARN.h"
#include "ovce_dict/tables/SPARS.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/T1.h"
#include "ovce_dict/tables/TSQLVAR.h"
#include "ovce_dict/tables/Trezor.h"
#include "ovce_dict/tables/UPARENO.h"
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
#include "ovce_dict/tables/pkpo.h"
#include "ovce_dict/tables/pkpoIN.h"

namespace ovce {

struct OvceTables
{
    HERDBOOK_FLOCK_TABLE_ROLES;
};

} // namespace ovce
