/*
 * Builds filter trees and turns SQL texts with named parameters into their '?' form. Each operator
 * makes a new node over its operands and leaves them unchanged, so conditions can share subtrees.
 * The text functions scan character by character and step over quotes and comments with
 * skipCommentOrQuote(), so nothing inside those is taken for an operator or a parameter.
 * namedToPositional() takes the converted text from a cache shared by all threads, then lines up
 * this call's values with its markers.
 */
#include "condition.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>

#include <memory>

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
    // An empty side is dropped, so a filter can be built up from an empty Condition without a
    // test.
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
    // Empty is dropped here too, not read as "every row": empty || x is x, and two empties stay
    // empty.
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
    // The negation of no filter stays no filter; it does not become "no rows".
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

qsizetype skipCommentOrQuote(const QString &sql, qsizetype i)
{
    const QChar c = sql.at(i);
    const QChar next = i + 1 < sql.size() ? sql.at(i + 1) : QChar();
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        // A doubled quote inside a text is part of it: the scan simply
        // continues with the next quoted stretch.
        const qsizetype end = sql.indexOf(c, i + 1);
        // An unclosed quote runs to the end of the text.
        return end < 0 ? sql.size() : end + 1;
    }
    if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
        const qsizetype end = sql.indexOf(QLatin1Char('\n'), i + 2);
        // The newline is left for the caller, so the words on both sides of the comment stay
        // apart.
        return end < 0 ? sql.size() : end;
    }
    if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
        const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? sql.size() : end + 2;
    }
    return i;
}

QString replaceLike(const QString &sql, const QString &like, const QString &notLike)
{
    const auto wordAt = [&sql](qsizetype i, QLatin1String word) {
        const auto isName = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
        // Whole words only: the LIKE in UNLIKELY has name characters beside it and does not count.
        return QStringView(sql).mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0
               && (i == 0 || !isName(sql.at(i - 1)))
               && (i + word.size() >= sql.size() || !isName(sql.at(i + word.size())));
    };
    QString out;
    out.reserve(sql.size() + 16);
    // The text before `copied` is already dealt with in `out`; the rest follows at the next
    // operator or at the end.
    qsizetype copied = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (const qsizetype end = skipCommentOrQuote(sql, i); end != i) {
            i = end - 1;
            continue;
        }
        if (!wordAt(i, QLatin1String("LIKE")))
            continue;
        // NOT LIKE: the NOT goes with the operator.
        qsizetype start = i;
        // In "a NOT LIKE b" LIKE is at 6, `back` stops at 5 and NOT is found at 2: the copy ends
        // before 2 and resumes at 10.
        qsizetype back = i;
        while (back > 0 && sql.at(back - 1).isSpace())
            --back;
        // A table copied by CREATE TABLE (LIKE ...) has no operand before it.
        if (back == 0 || sql.at(back - 1) == QLatin1Char('(') || sql.at(back - 1) == QLatin1Char(','))
            continue;
        const bool negated = back >= 3 && back < i && wordAt(back - 3, QLatin1String("NOT"));
        if (negated)
            start = back - 3;
        out += QStringView(sql).mid(copied, start - copied);
        out += negated ? notLike : like;
        copied = i + 4;
        i += 3;
    }
    if (copied == 0)
        return sql;
    out += QStringView(sql).mid(copied);
    return out;
}

namespace {

// A statement's text with its named parameters replaced by '?' markers, and
// the names in the order of their markers.
struct PositionalText
{
    QString sql;
    QStringList names;
};

PositionalText toPositional(const QString &sql)
{
    PositionalText p;
    QString &out = p.sql;
    out.reserve(sql.size());
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (const qsizetype end = skipCommentOrQuote(sql, i); end != i) {
            // Comments are left out: a driver that rewrites '?' markers need
            // not know about them.
            if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
                out += sql.mid(i, end - i);
            else
                out += QLatin1Char(' ');
            i = end - 1;
            continue;
        }
        // Both colons go at once; otherwise the second colon of x::text would start a parameter
        // named text.
        if (c == QLatin1Char(':') && i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char(':')) {
            out += QLatin1String("::");
            ++i;
            continue;
        }
        // A digit after the colon starts no name, so an array slice such as [1:2] stays as it is.
        if (c == QLatin1Char(':') && i + 1 < sql.size() && (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))) {
            qsizetype j = i + 1;
            while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('_')))
                ++j;
            // A repeated name is listed once per marker: "a = :x OR b = :x" gives two '?' and the
            // names x, x.
            p.names << sql.mid(i + 1, j - i - 1);
            out += QLatin1Char('?');
            i = j - 1;
            continue;
        }
        out += c;
    }
    return p;
}

// The conversion of each text, made once: batches run the same few texts
// row after row, and scanning them again was a good part of a row's time.
std::shared_ptr<const PositionalText> positionalText(const QString &sql)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const PositionalText>> known;
    {
        QMutexLocker lock(&mutex);
        if (const auto it = known.constFind(sql); it != known.cend())
            return it.value();
    }
    // Converted outside the lock: two threads may do the same text at once, and the later insert
    // replaces an equal result. Callers keep theirs through the shared pointer, even after a
    // clear.
    auto p = std::make_shared<const PositionalText>(toPositional(sql));
    QMutexLocker lock(&mutex);
    // Texts built with values inside (work table names, generated lists) make
    // no endless cache.
    if (known.size() >= 4096)
        known.clear();
    known.insert(sql, p);
    return p;
}

} // namespace

QString namedToPositional(const QString &sql, const QVariantMap &values, QVariantList *params, QString *missing)
{
    const std::shared_ptr<const PositionalText> p = positionalText(sql);
    for (const QString &name : p->names) {
        const auto it = values.constFind(name);
        if (it == values.cend()) {
            // Only the first unknown name is kept, and only if `missing` came in empty. A null
            // takes the value's place, so later values stay with their markers.
            if (missing && missing->isEmpty())
                *missing = name;
            *params << QVariant();
        } else {
            *params << it.value();
        }
    }
    return p->sql;
}

} // namespace Internal
} // namespace data
