#include "condition.h"

namespace data {

Condition Condition::compare(int table, int field, Op op, const QVariant &value)
{
    auto n = std::make_shared<Node>();
    n->kind = Node::Compare;
    n->table = table;
    n->field = field;
    n->op = op;
    n->value = value;
    Condition c;
    c.m_node = n;
    return c;
}

Condition Condition::between(int table, int field, const QVariant &low, const QVariant &high)
{
    return compare(table, field, Op::GreaterOrEqual, low) && compare(table, field, Op::LessOrEqual, high);
}

Condition Condition::sql(const QString &fragment, const QVariantMap &parameters)
{
    auto n = std::make_shared<Node>();
    n->kind = Node::Sql;
    n->fragment = fragment;
    n->parameters = parameters;
    Condition c;
    c.m_node = n;
    return c;
}

Condition Condition::operator&&(const Condition &other) const
{
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    auto n = std::make_shared<Node>();
    n->kind = Node::And;
    n->children = {*this, other};
    Condition c;
    c.m_node = n;
    return c;
}

Condition Condition::operator||(const Condition &other) const
{
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    auto n = std::make_shared<Node>();
    n->kind = Node::Or;
    n->children = {*this, other};
    Condition c;
    c.m_node = n;
    return c;
}

Condition Condition::operator!() const
{
    if (isEmpty())
        return *this;
    auto n = std::make_shared<Node>();
    n->kind = Node::Not;
    n->children = {*this};
    Condition c;
    c.m_node = n;
    return c;
}

namespace Internal {

QString namedToPositional(const QString &sql, const QVariantMap &values, QVariantList *params, QString *missing)
{
    QString out;
    out.reserve(sql.size());
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = sql.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? sql.size() - 1 : end;
            out += sql.mid(i, stop - i + 1);
            i = stop;
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char(':')) {
            out += QLatin1String("::");
            ++i;
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < sql.size() && (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))) {
            qsizetype j = i + 1;
            while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_')))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            if (!values.contains(name) && missing && missing->isEmpty())
                *missing = name;
            out += QLatin1Char('?');
            *params << values.value(name);
            i = j - 1;
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace Internal
} // namespace data
