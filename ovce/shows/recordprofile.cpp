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
flock::shows::ShowDataFill showDataFill()
{
    flock::shows::ShowDataFill f = flock::shows::flockShowDataFill();
    f.addLow = 1;
    f.addHigh = 2;
    f.noneLow = 31;
    f.noneHigh = 34;
    f.lateMonth = 10;
    return f;
}

} // namespace

flock::shows::FlockRecordProfile recordProfile()
{
    flock::shows::FlockRecordProfile p =
        flock::shows::recordProfileOf<OvceShows, PODPOR_O, HIDOVI>(registryShowProfile().animals);
    p.production = registryShowProfile().production;
    p.shearingLatest = 10;
    p.shearingEarliest = 20;
    p.fill = showDataFill();
    return p;
}

} // namespace ovce
