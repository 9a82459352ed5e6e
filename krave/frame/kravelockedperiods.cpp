#include "kravelockedperiods.h"

#include "common/frame/lockrefusal.h"

namespace krave {

QString lockedPeriodRefusal(LockedPeriod period, qint32 day)
{
    return common::lockedPeriodRefusal(int(period), day);
}

} // namespace krave
