#include "milkruns.h"

#include "milk_p.h"

#include "families/flock/milkrecording/flockmilkwindows.h"

using namespace Qt::StringLiterals;

namespace koze {

common::FlockMilkRuns &milkRuns()
{
    static common::FlockMilkRuns runs = common::flockMilkRuns<Internal::MilkTables>(u"_kupareno_"_s);
    return runs;
}

} // namespace koze
