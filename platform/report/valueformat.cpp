#include "platform/report/valueformat.h"

#include "platform/core/picture.h"

namespace report {
namespace {

QString plainText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

} // namespace

QString formatValue(const QVariant &value, const QString &picture)
{
    if (picture.trimmed().isEmpty())
        return plainText(value);
    const core::Picture &p = core::Picture::cached(picture.trimmed());
    return p.isValid() ? p.format(value) : plainText(value);
}

} // namespace report
