#include "registryprofile.h"
#include "showtraits_p.h"

#include "ovce_dict/tables/HIDOVI.h"
#include "ovce_dict/tables/PODPOR_O.h"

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
    common::shows::FlockRecordProfile p =
        flock::recordProfileOf<OvceShows, PODPOR_O, HIDOVI>(registryShowProfile().animals);
    p.production = registryShowProfile().production;
    p.shearingLatest = 10;
    p.shearingEarliest = 20;
    p.fill = showDataFill();
    return p;
}

} // namespace ovce
