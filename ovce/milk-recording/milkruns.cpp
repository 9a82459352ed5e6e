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

} // namespace ovce
