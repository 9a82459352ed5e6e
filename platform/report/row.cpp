#include "platform/report/row.h"

namespace report {

Row::Row(std::initializer_list<std::pair<QString, QVariant>> values)
{
    for (const auto &[name, value] : values)
        set(name, value);
}

void Row::set(const QString &name, const QVariant &value)
{
    m_values.insert(name.toUpper(), value);
}

QVariant Row::value(const QString &name) const
{
    return m_values.value(name.toUpper());
}

bool Row::contains(const QString &name) const
{
    return m_values.contains(name.toUpper());
}

QStringList Row::names() const
{
    return m_values.keys();
}

} // namespace report
