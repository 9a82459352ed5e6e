/*
 * Resolves and prepares one SQL text once, then runs it repeatedly with fresh values. The
 * constructor maps each '?' to a slot in the list of distinct names; the map forms put their
 * values in that order and hand over to the list forms, which bind through the slots and execute.
 * The exec forms are the open forms plus a row count and a close. Runs and reads test m_prepared
 * first, since m_query is still null when the tables could not be made.
 */
#include "repeatedstatement.h"

#include "condition.h"
#include "connection.h"
#include "session.h"
#include "sqlquery.h"
#include "statement.h"

#include <QtCore/QRegularExpression>

namespace data {

RepeatedStatement::RepeatedStatement(Session &session, const QString &sql)
{
    Statement statement(session, sql);
    m_prepared = statement.createMissingTables();
    if (!m_prepared)
        return;
    const QString resolved = statement.sql();
    // Each name stands for itself, so the positional form tells the order of the values.
    QVariantMap names;
    static const QRegularExpression name(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    for (auto it = name.globalMatch(resolved); it.hasNext();) {
        const QString n = it.next().captured(1);
        names.insert(n, n);
    }
    QVariantList order;
    QString missing;
    const QString positional = Internal::namedToPositional(resolved, names, &order, &missing);
    // For a text using :a, :b, :a, order holds a, b, a; m_names becomes a, b and m_slots becomes
    // 0, 1, 0.
    for (const QVariant &n : order) {
        const QString name = n.toString();
        qsizetype at = m_names.indexOf(name);
        if (at < 0) {
            at = m_names.size();
            m_names << name;
        }
        m_slots << int(at);
    }
    m_query = session.connection().newQuery();
    m_prepared = m_query->prepare(positional);
}

RepeatedStatement::~RepeatedStatement() = default;

// The values of the names, in the order they first appear.
QVariantList RepeatedStatement::inOrder(const QVariantMap &values) const
{
    QVariantList list;
    list.reserve(m_names.size());
    // A key the text does not use is dropped without an error, and a misspelled one therefore
    // leaves its place null.
    for (const QString &name : m_names)
        list << values.value(name);
    return list;
}

Result RepeatedStatement::exec(const QVariantMap &values)
{
    return execInOrder(inOrder(values));
}

Result RepeatedStatement::open(const QVariantMap &values)
{
    return openInOrder(inOrder(values));
}

Result RepeatedStatement::execInOrder(const QVariantList &values)
{
    const Result result = openInOrder(values);
    // Read before close() finishes the query; a failed run counts as 0 rows.
    m_rows = result && m_query ? m_query->numRowsAffected() : 0;
    // Prepared still, but holding nothing open between the runs.
    close();
    return result;
}

Result RepeatedStatement::openInOrder(const QVariantList &values)
{
    if (!m_prepared)
        return m_prepared;
    // Rows of the previous run may still be open, and must be let go before new values are bound.
    m_query->finish();
    static const QVariant none;
    for (int i = 0; i < m_slots.size(); ++i) {
        const int slot = m_slots[i];
        // Each place is bound anew, so a list that is too short gives nulls, not values left from
        // the run before; surplus values are ignored.
        m_query->bindValue(i, slot < values.size() ? values.at(slot) : none);
    }
    m_ran = m_query->exec();
    return m_ran;
}

Result RepeatedStatement::execWith(std::initializer_list<BoundValue> values)
{
    const Result result = openWith(values);
    m_rows = result && m_query ? m_query->numRowsAffected() : 0;
    close();
    return result;
}

Result RepeatedStatement::openWith(std::initializer_list<BoundValue> values)
{
    if (!m_prepared)
        return m_prepared;
    m_query->finish();
    static const QVariant none;
    const BoundValue *given = values.begin();
    const int count = int(values.size());
    for (int i = 0; i < m_slots.size(); ++i) {
        const int slot = m_slots[i];
        if (slot < count)
            m_query->bind(i, given[slot]);
        else
            m_query->bindValue(i, none);
    }
    m_ran = m_query->exec();
    return m_ran;
}

bool RepeatedStatement::next()
{
    return m_prepared && m_query->next();
}

Result RepeatedStatement::readResult() const
{
    if (!m_prepared)
        return m_prepared;
    // A failed run is answered with its own error, without asking the query about rows.
    return m_ran ? m_query->readResult() : m_ran;
}

QVariant RepeatedStatement::value(int column) const
{
    return m_prepared ? m_query->value(column) : QVariant();
}

void RepeatedStatement::close()
{
    if (m_prepared)
        m_query->finish();
}

qint64 RepeatedStatement::integer(int column) const
{
    return m_prepared ? m_query->integer(column) : 0;
}

double RepeatedStatement::real(int column) const
{
    return m_prepared ? m_query->real(column) : 0;
}

QByteArrayView RepeatedStatement::utf8(int column) const
{
    // The view may point into m_utf8, one buffer for every column, so use or copy it before the
    // next call of utf8(), run or close().
    return m_prepared ? m_query->utf8(column, &m_utf8) : QByteArrayView();
}

} // namespace data
