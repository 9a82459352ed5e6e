#include "platform/report/row.h"

namespace report {

namespace {

// Most names arrive in upper case already: they are looked up as they are
// first, and folded only when that fails.
template<class Hash> auto findName(const Hash &hash, const QString &name)
{
    auto it = hash.constFind(name);
    if (it == hash.constEnd()) {
        const QString upper = name.toUpper();
        if (upper != name)
            it = hash.constFind(upper);
    }
    return it;
}

} // namespace

Row::Row(std::initializer_list<std::pair<QString, QVariant>> values)
{
    // Room for every value at once (and a few set afterwards): a row of
    // thirty names would otherwise grow its table three times.
    m_values.reserve(qsizetype(values.size()) + 4);
    for (const auto &[name, value] : values)
        set(name, value);
}

std::shared_ptr<const Row::Layout> Row::layoutOf(const QStringList &names)
{
    auto layout = std::make_shared<Layout>();
    layout->reserve(names.size());
    for (int i = 0; i < names.size(); ++i)
        layout->insert(names[i], i);
    return layout;
}

Row::Row(std::shared_ptr<const Layout> layout, QVariantList values)
    : m_layout(std::move(layout)), m_read(std::move(values))
{
}

int Row::position(const QString &name) const
{
    if (!m_layout)
        return -1;
    const auto it = findName(*m_layout, name);
    return it == m_layout->constEnd() || *it >= m_read.size() ? -1 : *it;
}

// A value set by name goes on top of the read one (of that name alone: the
// other names of its position keep what was read).
void Row::set(const QString &name, const QVariant &value)
{
    m_values.insert(name.toUpper(), value);
}

QVariant Row::value(const QString &name) const
{
    if (!m_values.isEmpty()) {
        const auto it = findName(m_values, name);
        if (it != m_values.constEnd())
            return *it;
    }
    const int i = position(name);
    return i < 0 ? QVariant() : m_read.at(i);
}

bool Row::contains(const QString &name) const
{
    if (position(name) >= 0)
        return true;
    return findName(m_values, name) != m_values.constEnd();
}

QStringList Row::names() const
{
    QStringList out = m_values.keys();
    if (m_layout)
        for (auto it = m_layout->constBegin(); it != m_layout->constEnd(); ++it)
            if (it.value() < m_read.size() && !m_values.contains(it.key()))
                out << it.key();
    return out;
}

} // namespace report
