#include "kravelockedperiods.h"

#include "families/cattle/frame/lockrefusal.h"

namespace krave {

QString lockedPeriodRefusal(LockedPeriod period, qint32 day)
{
    return cattle::lockedPeriodRefusal(int(period), day);
}

} // namespace krave
