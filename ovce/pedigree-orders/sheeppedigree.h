#pragma once
// Ovce's tables and words for the small ruminants' pedigree orders
// (families/flock/extracts/flockpedigreeorders.h).

#include "families/flock/extracts/flockpedigreeorders.h"

#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/EIPEDN.h"
#include "ovce_dict/tables/EIPEDS.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/PEDO_N.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/SPARN.h"
#include "ovce_dict/tables/SPARS.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/T1.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/XXOPROIZ.h"
#include "ovce_dict/tables/XXOVCE.h"
#include "ovce_dict/tables/XXPJAG.h"
#include "ovce_dict/tables/XXSPARN.h"
#include "ovce_dict/tables/XXSPARS.h"

namespace ovce {

struct SheepPedigree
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

using SheepOrders = common::extracts::FlockPedigreeOrders<SheepPedigree>;

} // namespace ovce
