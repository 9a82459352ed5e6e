/*
 * Builds the milk runs once, on the first call, and hands every caller the same object.
 */
#include "milkruns.h"

#include "milk_p.h"

#include "families/flock/milkrecording/flockmilkwindows.h"

using namespace Qt::StringLiterals;

namespace koze {

flock::FlockMilkRuns &milkRuns()
{
    static flock::FlockMilkRuns runs = flock::flockMilkRuns<Internal::MilkTables>(u"_kupareno_"_s);
    return runs;
}

} // namespace koze
