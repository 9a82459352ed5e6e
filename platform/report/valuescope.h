#pragma once
// What a computed item, a band condition or a hook sees while a band is laid
// out: the current row, the report's own values and the page it lands on.

#include "platform/report/row.h"

namespace report {

class ValueScope
{
public:
    ValueScope(const Row &row, const QHash<QString, QVariant> &variables, int pageNumber)
        : m_row(row), m_variables(variables), m_pageNumber(pageNumber)
    {
    }

    // A report value of that name when there is one, else the row's field.
    QVariant value(const QString &name) const
    {
        if (!m_variables.isEmpty()) {
            // Names mostly come in upper case: folded only when not found as they are.
            auto it = m_variables.constFind(name);
            if (it == m_variables.constEnd()) {
                const QString upper = name.toUpper();
                if (upper != name)
                    it = m_variables.constFind(upper);
            }
            if (it != m_variables.constEnd())
                return *it;
        }
        return m_row.value(name);
    }
    const Row &row() const { return m_row; }
    int pageNumber() const { return m_pageNumber; }

private:
    const Row &m_row;
    const QHash<QString, QVariant> &m_variables; // keys in upper case
    int m_pageNumber;
};

} // namespace report
