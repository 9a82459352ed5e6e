/*
 * Tells whether a day falls in a locked period: an empty string means it is free, any other text
 * is the refusal to show.
 */
#include "lockedperiods.h"

#include "common/frame/organisationsettings.h"

#include "platform/core/picture.h"
#include "platform/ui/appstate.h"

namespace krave {

namespace {

QString shortDate(qint32 day)
{
    return core::Picture::cached(QStringLiteral("@d5")).format(day).trimmed();
}

} // namespace

QString lockedPeriodRefusal(LockedPeriod period, qint32 day)
{
    const qint32 locked = ui::AppState::instance().lockDate(common::lockDateName(int(period)));
    // Zero means no lock, and the lock date itself is still locked: with a lock on day 80000, day
    // 80000 is refused and 80001 passes.
    if (locked == 0 || day > locked)
        return QString();
    const QString text = period == LockedPeriod::Lactations
                             ? QString::fromUtf8("Spisak laktacija je zaključan do ")
                             : QString::fromUtf8("Registar telenja je zaključan do ");
    return text + shortDate(locked);
}

} // namespace krave
