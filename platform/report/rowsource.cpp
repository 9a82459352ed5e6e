/*
 * Serves rows from a list in memory, with next() and count() putting each one through the same
 * filter test, so that the count, which leaves the read position alone, covers the whole list even
 * in the middle of a reading.
 */
#include "platform/report/rowsource.h"

namespace report {

MemoryRowSource::MemoryRowSource(QList<Row> rows)
    : m_rows(std::move(rows))
{
}

bool MemoryRowSource::open(QString *)
{
    // Only the position goes back: a filter applied earlier stays in force.
    m_position = 0;
    return true;
}

bool MemoryRowSource::applyFilter(const QString &filter, QString *error)
{
    if (!m_evaluator) {
        if (error)
            *error = QStringLiteral("Upit se ne može primeniti na redove ovog izveštaja.");
        return false;
    }
    m_filter = filter;
    m_position = 0;
    return true;
}

bool MemoryRowSource::passes(const Row &row) const
{
    // A blank filter passes every row without calling the evaluator, which may be empty.
    return m_filter.trimmed().isEmpty() || m_evaluator(m_filter, row);
}

std::optional<qint64> MemoryRowSource::count()
{
    qint64 n = 0;
    for (const Row &row : m_rows)
        n += passes(row) ? 1 : 0;
    return n;
}

bool MemoryRowSource::next(Row &row)
{
    while (m_position < m_rows.size()) {
        const Row &candidate = m_rows.at(m_position++);
        if (passes(candidate)) {
            row = candidate;
            return true;
        }
    }
    return false;
}

} // namespace report
