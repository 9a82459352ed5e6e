/*
 * Turns a row and a day into a refusal text by looking up the row's lock name, then its date;
 * either lookup can end in an empty answer.
 */
#include "families/cattle/frame/lockrefusal.h"

#include "common/frame/organisationsettings.h"

#include "platform/core/picture.h"
#include "platform/ui/appstate.h"

namespace cattle {
using namespace ::common;

QString lockedPeriodRefusal(int row, qint32 day)
{
    const QString name = lockDateName(row);
    if (name.isEmpty())
        return QString();
    const qint32 locked = ui::AppState::instance().lockDate(name);
    if (locked == 0 || day > locked)
        return QString();
    // Any row other than kLactationsLockRow gets the calving register wording.
    const QString text = row == kLactationsLockRow ? QString::fromUtf8("Spisak laktacija je zaključan do ")
                                                   : QString::fromUtf8("Registar telenja je zaključan do ");
    return text + core::Picture::cached(QStringLiteral("@d5")).format(locked).trimmed();
}

} // namespace cattle
