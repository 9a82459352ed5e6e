/*
 * Builds the runs at the first call and gives later callers that same object.
 */
#include "milkruns.h"

#include "milkrecording_p.h"

#include "families/flock/milkrecording/flockmilkwindows.h"

using namespace Qt::StringLiterals;

namespace ovce {

flock::FlockMilkRuns &milkRuns()
{
    static flock::FlockMilkRuns runs = flock::flockMilkRuns<Internal::MilkTables>(u"_oupareno_"_s);
    return runs;
}

} // namespace ovce
