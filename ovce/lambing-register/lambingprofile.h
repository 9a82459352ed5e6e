#pragma once
// Ovce's declaration of its lambings to the birth rows of common/calvings:
// the litter types, the service-day rules of the two forms, the checks'
// limits and texts, the tables by role and the words of the birth windows
// and of the register.

#include "families/flock/calvings/flockbirthrecords.h"
#include "families/flock/calvings/flockbirthsave.h"
#include "families/flock/calvings/flockbirthwords.h"
#include "families/flock/calvingregister/flockregister.h"
#include "ovce_dict/tables/AMESTA.h"
#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/AVLASNICI.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/OvceAlias.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/SluzbeAlias.h"
#include "ovce_dict/tables/VLASNICI.h"

namespace ovce {

const flock::FlockBirthProfile &lambingProfile();
flock::FlockBirthTables lambingTables();
const flock::FlockBirthWords &lambingWords();
const flock::FlockRegisterWords &lambingRegisterWords();

// The record types and declarations of the birth windows (families/flock/calvings/flockbirthlists.h).
struct LambingRecords : flock::FlockBirthRecords<PJAG, Ovce, AOVCE, OvceAlias, Rase, VLASNICI, MESTA, Sluzbe, AVLASNICI,
                                                  AMESTA, SluzbeAlias>
{
    static const flock::FlockBirthProfile &profile() { return lambingProfile(); }
    static flock::FlockBirthTables tables() { return lambingTables(); }
    static const flock::FlockBirthWords &words() { return lambingWords(); }
    static const flock::FlockRegisterWords &registerWords() { return lambingRegisterWords(); }
};

} // namespace ovce
