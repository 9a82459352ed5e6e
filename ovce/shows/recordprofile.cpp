#include "registryprofile.h"

#include "ovce_dict/tables/HIDOVI.h"
#include "ovce_dict/tables/KZAPO_NS.h"
#include "ovce_dict/tables/KZAPO_N_NS.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/PODPOR_O.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "common/roles/rolemap.h"
#include "families/flock/shows/flockprofiles.h"
#include "families/flock/shows/flockshowfill.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// The made-up show data of the commission record's hidden fill: the flock's
// scores and weights, and the wool.
common::shows::ShowDataFill showDataFill()
{
    common::shows::ShowDataFill f = common::shows::flockShowDataFill();
    f.addLow = 1;
    f.addHigh = 2;
    f.noneLow = 31;
    f.noneHigh = 34;
    f.lateMonth = 10;
    return f;
}

} // namespace

common::shows::FlockRecordProfile recordProfile()
{
    namespace flock = common::shows::flock;
    common::shows::FlockRecordProfile p;
    flock::recordTables<KZAPO_N_NS, KZAPO_NS>(p);
    p.animals = registryShowProfile().animals;
    p.register_ = flock::recordRegister<Ovce>();
    p.production = registryShowProfile().production;
    flock::recordNeighbours<PODPOR_O, PJAG, VLASNICI, MESTA, HIDOVI>(p);
    p.grownFemale = 1;
    p.young = 2;
    p.grownMale = 3;
    p.youngMaleAge = 365;
    p.maleSex = u"M"_s;
    p.defaultClass = u"I"_s;
    p.shearingLatest = 10;
    p.shearingEarliest = 20;
    p.fill = showDataFill();
    return p;
}

} // namespace ovce
