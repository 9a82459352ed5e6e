#include "common/frame/numberentry.h"

#include "platform/ui/typedentry.h"

#include <QtWidgets/QLineEdit>

namespace common {

QString numberEntryRefusal(QStringView field, QStringView typed, const core::Picture &picture,
                           std::optional<core::NumberRange> range)
{
    if (QString refused = core::typedTextRefusal(field, typed, picture); !refused.isEmpty())
        return refused;
    return core::readTyped(field, typed, picture, range).refusal;
}

core::TypedValue readNumberEntry(QLineEdit *entry, QStringView field, const core::Picture &picture,
                                 std::optional<core::NumberRange> range)
{
    const QString typed = entry ? entry->text() : QString();
    if (const QString refused = numberEntryRefusal(field, typed, picture, range); !refused.isEmpty()) {
        ui::showRefusal(entry, refused, QString());
        return core::TypedValue{QVariant(), refused};
    }
    return core::readTyped(field, typed, picture, range);
}

} // namespace common
