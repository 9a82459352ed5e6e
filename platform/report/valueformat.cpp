/*
 * Formats a value by its picture, either looked up for each call or kept in a ValueFormat; both
 * ways fall back on plainText when the picture is blank or not valid.
 */
#include "platform/report/valueformat.h"

#include "platform/core/picture.h"

namespace report {
namespace {

QString plainText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

} // namespace

QString formatValue(const QVariant &value, const QString &picture)
{
    const QString text = picture.trimmed();
    if (text.isEmpty())
        return plainText(value);
    const core::Picture &p = core::Picture::cached(text);
    return p.isValid() ? p.format(value) : plainText(value);
}

ValueFormat::ValueFormat(const QString &picture)
{
    const QString text = picture.trimmed();
    // m_plain keeps its initial true here.
    if (text.isEmpty())
        return;
    m_picture = core::Picture::cached(text);
    m_plain = !m_picture.isValid();
}

QString ValueFormat::operator()(const QVariant &value) const
{
    return m_plain ? plainText(value) : m_picture.format(value);
}

} // namespace report
