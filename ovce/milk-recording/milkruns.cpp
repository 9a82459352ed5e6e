#include "milkruns.h"

#include "milkrecording_p.h"

#include "families/flock/milkrecording/flockmilkwindows.h"

using namespace Qt::StringLiterals;

namespace ovce {

common::FlockMilkRuns &milkRuns()
{
    static common::FlockMilkRuns runs = common::flockMilkRuns<Internal::MilkTables>(u"_oupareno_"_s);
    return runs;
}

const common::laboratory::SeasonProfile &milkRecordingProfile()
{
    return milkRuns().profile();
}

common::laboratory::ResultLayout resultLayout()
{
    return common::FlockMilkRuns::resultLayout();
}

} // namespace ovce
