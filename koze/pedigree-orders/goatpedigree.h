#pragma once
// Koze's tables and words for the small ruminants' pedigree orders
// (families/flock/extracts/flockpedigreeorders.h) and the take-over by transfer code
// (families/flock/registry/flocktakeover.h).

#include "families/flock/extracts/flockpedigreeorders.h"

#include "koze_dict/tables/AOVCE.h"
#include "koze_dict/tables/EIPEDN.h"
#include "koze_dict/tables/EIPEDS.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/OPROIZ.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PEDO.h"
#include "koze_dict/tables/PEDO_N.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/SPARN.h"
#include "koze_dict/tables/SPARS.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/T1.h"
#include "koze_dict/tables/VLASNICI.h"
#include "koze_dict/tables/XXOPROIZ.h"
#include "koze_dict/tables/XXOVCE.h"
#include "koze_dict/tables/XXPJAG.h"
#include "koze_dict/tables/XXSPARN.h"
#include "koze_dict/tables/XXSPARS.h"

namespace common {
struct TakeOverDeclaration;
struct CodeTakeOverWindowDeclaration;
} // namespace common

namespace koze {

struct GoatPedigree
{
    using Animals = Ovce;
    using AnimalsAlias = AOVCE;
    using Owners = VLASNICI;
    using Places = MESTA;
    using Offices = Sluzbe;
    using Breeds = Rase;
    using Orders = PEDO_N;
    using Items = PEDO;
    using Marks = T1;
    using RequestHead = EIPEDN;
    using RequestItems = EIPEDS;
    using Births = PJAG;
    using Production = OPROIZ;
    using PlanEwes = SPARS;
    using PlanPeriods = SPARN;
    using TransferAnimals = XXOVCE;
    using TransferBirths = XXPJAG;
    using TransferProduction = XXOPROIZ;
    using TransferPlanEwes = XXSPARS;
    using TransferPlanPeriods = XXSPARN;
    static const common::extracts::FlockPedigreeWords &words();
    static int registryOrganisation();
};

using GoatOrders = common::extracts::FlockPedigreeOrders<GoatPedigree>;

// The goats taken over by transfer code, and the window UvozOOO over it.
const common::TakeOverDeclaration &goatTakeOver();
const common::CodeTakeOverWindowDeclaration &goatTakeOverWindow();

} // namespace koze
