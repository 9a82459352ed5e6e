#pragma once
// Koze's declaration of its kiddings to the birth rows and windows of
// common/calvings: the litter types, the service-day rules of the two forms,
// the checks' limits and texts, the tables by role and the windows' words,
// the register's among them.

#include "families/flock/calvings/flockbirthrecords.h"
#include "families/flock/calvings/flockbirthsave.h"
#include "families/flock/calvings/flockbirthwords.h"
#include "families/flock/calvingregister/flockregister.h"
#include "koze_dict/tables/AMESTA.h"
#include "koze_dict/tables/AOVCE.h"
#include "koze_dict/tables/AVLASNICI.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/OvceAlias.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/SluzbeAlias.h"
#include "koze_dict/tables/VLASNICI.h"

namespace koze {

const flock::FlockBirthProfile &kiddingProfile();
flock::FlockBirthTables kiddingTables();
const flock::FlockBirthWords &kiddingWords();
const flock::FlockRegisterWords &kiddingRegisterWords();

// The record types and declarations of the birth windows (families/flock/calvings/flockbirthlists.h).
struct KiddingRecords : flock::FlockBirthRecords<PJAG, Ovce, AOVCE, OvceAlias, Rase, VLASNICI, MESTA, Sluzbe, AVLASNICI,
                                                  AMESTA, SluzbeAlias>
{
    static const flock::FlockBirthProfile &profile() { return kiddingProfile(); }
    static flock::FlockBirthTables tables() { return kiddingTables(); }
    static const flock::FlockBirthWords &words() { return kiddingWords(); }
    static const flock::FlockRegisterWords &registerWords() { return kiddingRegisterWords(); }
};

} // namespace koze
