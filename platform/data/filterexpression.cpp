#include "filterexpression.h"

#include "dialect.h"
#include "fieldvalue.h"
#include "session.h"
#include "tabledef.h"
#include "wholerange.h"
#include "view.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/serbiantext.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QTime>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace data {

// ---- scope ------------------------------------------------------------------

struct FilterScope::Private
{
    struct Table
    {
        int viewTable = 0;
        const TableDef *def = nullptr;
    };
    std::vector<Table> tables;
    QHash<QString, std::function<QVariant()>> values;   // upper-case names
    QHash<QString, QString> expressions;
    std::function<qint32()> today;

    const TableDef *tableAt(int viewTable) const
    {
        for (const Table &t : tables)
            if (t.viewTable == viewTable)
                return t.def;
        return nullptr;
    }
};

FilterScope::FilterScope() : d(std::make_shared<Private>()) {}
FilterScope::~FilterScope() = default;
FilterScope::FilterScope(const FilterScope &) = default;
FilterScope &FilterScope::operator=(const FilterScope &) = default;

void FilterScope::addTable(int viewTable, const TableDef &table)
{
    d->tables.push_back({viewTable, &table});
}

void FilterScope::addValue(const QString &name, std::function<QVariant()> value)
{
    d->values.insert(name.toUpper(), std::move(value));
}

void FilterScope::addExpression(const QString &name, const QString &text)
{
    d->expressions.insert(name.toUpper(), text);
}

void FilterScope::setToday(std::function<qint32()> today)
{
    d->today = std::move(today);
}

// ---- the tree -----------------------------------------------------------------

struct FilterExpression::Node
{
    enum Kind { Const, Column, Value, Today, Neg, Arith, Concat, Sub, Upper, InString, Compare, Truth, Not, And, Or };
    enum Type { Number, Text, Bool };
    enum Cmp { Eq, Ne, Lt, Le, Gt, Ge };

    Kind kind = Const;
    Type type = Number;
    QVariant constant;
    // Column.
    int table = 0;
    int field = 0;
    const FieldDef *def = nullptr;
    bool noCase = false;       // a column of a case-insensitive key
    bool noCaseText = false;   // a text made from such a column (SUB, &): compared folded
    // Value.
    std::function<QVariant()> supplier;
    // Arith: '+', '-', '*', '/', '%'; Compare: a Cmp.
    QChar arith;
    Cmp cmp = Eq;
    std::vector<std::shared_ptr<const Node>> kids;
    bool hasColumns = false;
    // Levels of the tree below and including this node.
    int depth = 1;
    // Numbers: the least and greatest value the node can take (for integer
    // results, which must stay within 64 bits on every engine).
    bool integral = false;
    long double low = 0, high = 0;
};

using Node = FilterExpression::Node;
using NodePtr = std::shared_ptr<const Node>;

namespace {

bool isTextField(const FieldDef &f)
{
    return f.type == FieldType::String || f.type == FieldType::CString || f.type == FieldType::PString
           || f.type == FieldType::Memo;
}

bool isIntegral(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// A stored value as the language sees it: texts without trailing blanks,
// dates and times as day numbers and clock values, NULL as 0 or blank.
QVariant normalise(const FieldDef &f, const QVariant &v)
{
    if (isTextField(f))
        return v.isNull() ? QString() : core::rightTrimmed(v.toString());
    if (v.isNull())
        return qint64(0);
    switch (f.type) {
    case FieldType::Date: {
        QDate d;
        if (v.typeId() == QMetaType::QDate)
            d = v.toDate();
        else if (v.typeId() == QMetaType::QDateTime)
            d = v.toDateTime().date();
        else if (v.typeId() == QMetaType::QString)
            d = QDate::fromString(v.toString().left(10), Qt::ISODate);
        else
            return v.toLongLong();   // already a day number (a record buffer)
        return qint64(d.isValid() ? core::dayNumber(d) : 0);
    }
    case FieldType::Time: {
        QTime t;
        if (v.typeId() == QMetaType::QTime)
            t = v.toTime();
        else if (v.typeId() == QMetaType::QString)
            t = QTime::fromString(v.toString(), Qt::ISODateWithMs);
        else
            return v.toLongLong();
        return qint64(t.isValid() ? core::clockValue(t) : 0);
    }
    case FieldType::Real:
    case FieldType::Decimal:
        return v.toDouble();
    default:
        return v.toLongLong();
    }
}

QVariant asNumber(const QVariant &v)
{
    if (v.isNull())
        return qint64(0);
    if (isIntegral(v))
        return v.toLongLong();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        bool ok = false;
        const qint64 i = s.toLongLong(&ok);
        if (ok)
            return i;
        const double x = s.toDouble(&ok);
        return ok ? QVariant(x) : QVariant(qint64(0));
    }
    return v.toDouble();
}

QString asText(const QVariant &v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double) {
        const double x = v.toDouble();
        if (x == std::floor(x) && std::fabs(x) < 1e15)
            return QString::number(qint64(x));
    }
    return v.toString();
}

bool truth(const QVariant &v, Node::Type type)
{
    if (type == Node::Bool)
        return v.toBool();
    if (type == Node::Text)
        return !core::rightTrimmed(v.toString()).isEmpty();
    return asNumber(v).toDouble() != 0.0;
}

bool compareResult(int c, Node::Cmp op)
{
    switch (op) {
    case Node::Eq: return c == 0;
    case Node::Ne: return c != 0;
    case Node::Lt: return c < 0;
    case Node::Le: return c <= 0;
    case Node::Gt: return c > 0;
    case Node::Ge: return c >= 0;
    }
    return false;
}

int compareValues(const QVariant &a, const QVariant &b, Node::Type type, bool noCase)
{
    if (type == Node::Text) {
        if (noCase)
            return core::serbianCompare(a.toString(), b.toString(), true);
        const QString x = core::rightTrimmed(asText(a));
        const QString y = core::rightTrimmed(asText(b));
        const int c = QString::compare(x, y, Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const QVariant x = asNumber(a), y = asNumber(b);
    if (isIntegral(x) && isIntegral(y)) {
        const qint64 i = x.toLongLong(), j = y.toLongLong();
        return i < j ? -1 : (i > j ? 1 : 0);
    }
    const double i = x.toDouble(), j = y.toDouble();
    return i < j ? -1 : (i > j ? 1 : 0);
}

Node::Cmp swapped(Node::Cmp op)
{
    switch (op) {
    case Node::Lt: return Node::Gt;
    case Node::Le: return Node::Ge;
    case Node::Gt: return Node::Lt;
    case Node::Ge: return Node::Le;
    default: return op;
    }
}

// <, <=, > or >=: the texts' order counts, not only their equality.
bool ordering(Node::Cmp op)
{
    return op != Node::Eq && op != Node::Ne;
}

const char *sqlOp(Node::Cmp op)
{
    static const char *ops[] = {"=", "<>", "<", "<=", ">", ">="};
    return ops[int(op)];
}

bool bareNoCase(const Node &n)
{
    return n.kind == Node::Column && n.noCase;
}

// A number as a whole number (a fraction cut toward zero), as SUB takes its
// start and length; numbers past 64 bits are held at their ends.
qint64 wholeOf(const QVariant &number)
{
    if (isIntegral(number))
        return number.toLongLong();
    const double x = number.toDouble();
    if (!(x > -9.2e18))
        return std::numeric_limits<qint64>::min();
    if (!(x < 9.2e18))
        return std::numeric_limits<qint64>::max();
    return qint64(x);
}

// The whole numbers a column of the field can hold (a DATE as the day
// numbers up to 31.12.9999, a TIME as the clock values of a day); false
// for a column of fractions or texts.
bool storedRange(const FieldDef &f, long double *low, long double *high)
{
    if (const std::optional<WholeRange> whole = wholeRangeOf(f.type)) {
        *low = static_cast<long double>(whole->lowest);
        *high = static_cast<long double>(whole->highest);
        return true;
    }
    switch (f.type) {
    case FieldType::Date: *low = 1; *high = core::dayNumber(9999, 12, 31); return true;
    case FieldType::Time: *low = 1; *high = 8640000; return true;
    default: return false;
    }
}

// ---- evaluation -----------------------------------------------------------------

struct Evaluator
{
    const FilterScope::Private &scope;
    const FilterExpression::RowValues *row;
    // Set when an integer result left 64 bits; the value is then 0.
    mutable bool overflow = false;
    // The row's columns read so far, each read and normalised once however
    // many terms name it (a long chain names one column thousands of times).
    struct ReadColumn
    {
        int table;
        int field;
        QVariant value;
    };
    mutable std::vector<ReadColumn> read{};

    QVariant columnValue(const Node &n) const
    {
        if (!row || !*row)
            return normalise(*n.def, QVariant());
        for (const ReadColumn &c : read)
            if (c.table == n.table && c.field == n.field)
                return c.value;
        read.push_back({n.table, n.field, normalise(*n.def, (*row)(n.table, n.field))});
        return read.back().value;
    }

    QVariant overflowed() const
    {
        overflow = true;
        return qint64(0);
    }

    qint32 today() const { return scope.today ? scope.today() : core::Clock::current().today(); }

    QVariant eval(const Node &n) const
    {
        switch (n.kind) {
        case Node::Const:
            return n.constant;
        case Node::Column:
            return columnValue(n);
        case Node::Value: {
            const QVariant v = n.supplier ? n.supplier() : QVariant();
            if (n.type == Node::Text)
                return asText(v);
            const QVariant number = asNumber(v);
            // Larger than when the text was parsed: the checks made then would not hold.
            if (n.integral && isIntegral(number) && (number.toLongLong() < n.low || number.toLongLong() > n.high))
                return overflowed();
            return number;
        }
        case Node::Today:
            return qint64(today());
        case Node::Neg: {
            const QVariant v = asNumber(eval(*n.kids[0]));
            if (!isIntegral(v))
                return -v.toDouble();
            qint64 r = 0;
            if (__builtin_sub_overflow(qint64(0), v.toLongLong(), &r))
                return overflowed();
            return r;
        }
        case Node::Arith: {
            const QVariant a = asNumber(eval(*n.kids[0])), b = asNumber(eval(*n.kids[1]));
            const bool ints = isIntegral(a) && isIntegral(b);
            const char op = n.arith.toLatin1();
            if (op == '/') {
                const double y = b.toDouble();
                return y == 0.0 ? 0.0 : a.toDouble() / y;
            }
            if (op == '%') {
                // Whole numbers only: a named value that now holds a fraction
                // lets no row pass, as in SQL.
                if (!ints)
                    return overflowed();
                // x % -1 is 0 for every x (the smallest integer included).
                const qint64 y = b.toLongLong();
                return y == 0 || y == -1 ? qint64(0) : a.toLongLong() % y;
            }
            if (ints) {
                const qint64 x = a.toLongLong(), y = b.toLongLong();
                qint64 r = 0;
                const bool over = op == '+' ? __builtin_add_overflow(x, y, &r)
                                            : (op == '-' ? __builtin_sub_overflow(x, y, &r) : __builtin_mul_overflow(x, y, &r));
                if (over)
                    return overflowed();
                return r;
            }
            const double x = a.toDouble(), y = b.toDouble();
            return op == '+' ? x + y : (op == '-' ? x - y : x * y);
        }
        case Node::Concat:
            return asText(eval(*n.kids[0])) + asText(eval(*n.kids[1]));
        case Node::Sub: {
            const QString s = asText(eval(*n.kids[0]));
            const qint64 start = wholeOf(asNumber(eval(*n.kids[1])));
            const qint64 length = wholeOf(asNumber(eval(*n.kids[2])));
            if (start < 1 || length <= 0)
                return QString();
            return s.mid(start - 1, length);
        }
        case Node::Upper:
            return core::serbianFold(asText(eval(*n.kids[0])));
        case Node::InString: {
            // In a text of a case-insensitive field the search ignores case, as the field does.
            const bool fold = n.kids[0]->noCaseText || n.kids[1]->noCaseText;
            const QString sub = fold ? core::serbianFold(asText(eval(*n.kids[0]))) : asText(eval(*n.kids[0]));
            const QString s = fold ? core::serbianFold(asText(eval(*n.kids[1]))) : asText(eval(*n.kids[1]));
            const qint64 step = n.kids.size() > 2 ? qMax<qint64>(1, asNumber(eval(*n.kids[2])).toLongLong()) : 1;
            const qint64 start = n.kids.size() > 3 ? qMax<qint64>(1, asNumber(eval(*n.kids[3])).toLongLong()) : 1;
            if (sub.isEmpty() || sub.size() > s.size())
                return qint64(0);
            // Positions past the text end the search, whatever the step and start.
            const qint64 last = s.size() - sub.size();
            for (qint64 pos = start - 1; pos <= last; pos += step) {
                if (QStringView(s).mid(pos, sub.size()) == sub)
                    return pos / step + 1;
                if (step > last - pos)
                    break;
            }
            return qint64(0);
        }
        case Node::Compare: {
            const Node &a = *n.kids[0], &b = *n.kids[1];
            const bool noCase = bareNoCase(a) || bareNoCase(b);
            if (!noCase && (a.noCaseText || b.noCaseText))
                return compareResult(compareValues(core::serbianFold(asText(eval(a))), core::serbianFold(asText(eval(b))),
                                                   Node::Text, false),
                                     n.cmp);
            return compareResult(compareValues(eval(a), eval(b), a.type, noCase), n.cmp);
        }
        case Node::Truth:
            return truth(eval(*n.kids[0]), n.kids[0]->type);
        case Node::Not:
            return !eval(*n.kids[0]).toBool();
        case Node::And:
            return eval(*n.kids[0]).toBool() && eval(*n.kids[1]).toBool();
        case Node::Or:
            return eval(*n.kids[0]).toBool() || eval(*n.kids[1]).toBool();
        }
        return QVariant();
    }
};

// ---- SQL ------------------------------------------------------------------------------

// How many equalities of one side with a value an OR chain gathers into one
// IN list (see Renderer::disjunction).
constexpr size_t kListedFrom = 8;
// The longest flat run of AND or OR terms in SQL (see Renderer::joinedRuns).
constexpr qsizetype kRunLength = 16;
// The most terms of an AND or OR chain that the engine's planner sees one by
// one (see Renderer::opaqueWhenLong).
constexpr qsizetype kOpaqueFrom = 64;

struct Renderer
{
    const Dialect &dialect;
    Evaluator constants;
    QVariantMap params;

    QString param(const QVariant &v)
    {
        const QString name = QLatin1Char('f') + QString::number(params.size());
        // A blank text is bound as '' and never as NULL.
        if (v.typeId() == QMetaType::QString && v.toString().isNull())
            params.insert(name, QString(QLatin1String("")));
        else
            params.insert(name, v);
        return QLatin1Char(':') + name;
    }

    QString column(const Node &n) const
    {
        return QStringLiteral("{t%1}.").arg(n.table) + dialect.quote(QString::fromUtf8(n.def->column));
    }

    QString constant(const Node &n)
    {
        QVariant v = constants.eval(n);
        if (n.type == Node::Text)
            v = asText(v);
        else if (n.type == Node::Number)
            v = asNumber(v);
        return param(v);
    }

    // An operand of arithmetic: whole numbers as 64-bit integers, so that the
    // engine computes in the width the parser checked (PostgreSQL would take a
    // smallint column and a parameter beside it as smallint).
    QString wide(const Node &n)
    {
        const QString v = value(n);
        if (n.type != Node::Number || !n.integral)
            return v;
        // A named value that holds a fraction now computes as one, as in memory
        // (a cast to bigint would round it on one engine and cut it on another).
        if (!n.hasColumns && !isIntegral(asNumber(constants.eval(n))))
            return dialect.cast(v, QStringLiteral("double precision"));
        return dialect.cast(v, QStringLiteral("bigint"));
    }

    // A start or length of SUB as an SQL integer: below 1 as 0, past what any
    // text holds as the largest integer, so that no engine meets a number its
    // integer type cannot take. A part without columns is computed here.
    QString substringBound(const Node &n)
    {
        constexpr qint64 kLargest = 2147483647;
        if (!n.hasColumns)
            return dialect.cast(param(std::clamp<qint64>(wholeOf(asNumber(constants.eval(n))), 0, kLargest)),
                                QStringLiteral("integer"));
        const QString v = value(n);
        if (n.low >= -kLargest && n.high <= kLargest)
            return dialect.cast(v, QStringLiteral("integer"));
        return dialect.cast(QStringLiteral("CASE WHEN %1 < 1 THEN 0 WHEN %1 > %2 THEN %2 ELSE %1 END").arg(v).arg(kLargest),
                            QStringLiteral("integer"));
    }

    // A value: columns with NULL read as 0 or blank, dates as day numbers.
    QString value(const Node &n)
    {
        if (!n.hasColumns)
            return constant(n);
        switch (n.kind) {
        case Node::Column: {
            const QString c = column(n);
            if (n.def->type == FieldType::Date)
                return QStringLiteral("COALESCE(%1, 0)").arg(dialect.dateToDay(c));
            if (n.type == Node::Text)
                return QStringLiteral("COALESCE(%1, '')").arg(c);
            return QStringLiteral("COALESCE(%1, 0)").arg(c);
        }
        case Node::Neg:
            return QStringLiteral("(-%1)").arg(wide(*n.kids[0]));
        case Node::Arith: {
            const QString a = wide(*n.kids[0]), b = wide(*n.kids[1]);
            const char op = n.arith.toLatin1();
            if (op == '/')
                return QStringLiteral("COALESCE((%1) * 1.0 / NULLIF(%2, 0), 0)").arg(a, b);
            if (op == '%') {
                // Whole numbers only: a named value that now holds a fraction
                // lets no row pass, as in memory.
                for (const NodePtr &k : n.kids)
                    if (!k->hasColumns && !isIntegral(asNumber(constants.eval(*k))))
                        constants.overflow = true;
                return QStringLiteral("COALESCE((%1) % NULLIF(%2, 0), 0)").arg(a, b);
            }
            return QStringLiteral("(%1 %2 %3)").arg(a, QString(n.arith), b);
        }
        case Node::Concat:
            return dialect.concat({value(*n.kids[0]), value(*n.kids[1])});
        case Node::Sub: {
            // A start below 1 or a length below 1 gives a blank text, as in memory.
            // Typed, or PostgreSQL reads SUBSTRING(text FROM $1 FOR $2) as a pattern match.
            const QString s = value(*n.kids[0]);
            const QString start = substringBound(*n.kids[1]);
            const QString length = substringBound(*n.kids[2]);
            return QStringLiteral("(CASE WHEN %2 < 1 OR %3 < 1 THEN '' ELSE COALESCE(%1, '') END)")
                .arg(dialect.substring(s, start, length), start, length);
        }
        case Node::Upper:
            return QStringLiteral("COALESCE(%1, '')").arg(dialect.fold(value(*n.kids[0])));
        case Node::InString: {
            const bool fold = n.kids[0]->noCaseText || n.kids[1]->noCaseText;
            const QString sub = fold ? dialect.fold(value(*n.kids[0])) : value(*n.kids[0]);
            // The text from the start on, when a start is given.
            const auto searched = [&](const QString &text) {
                if (n.kids.size() < 4)
                    return text;
                return QStringLiteral("COALESCE(%1, '')")
                    .arg(dialect.substring(text, substringBound(*n.kids[3]), QStringLiteral("2147483647")));
            };
            // A folded text (the "contains" locators' UPPER(field)) is searched
            // by the engine's own test, which need not make the folded text.
            if (fold || n.kids[1]->kind == Node::Upper) {
                const Node &text = fold ? *n.kids[1] : *n.kids[1]->kids[0];
                return QStringLiteral("(CASE WHEN %1 THEN 1 ELSE 0 END)").arg(dialect.foldedContains(sub, searched(value(text))));
            }
            const QString s = searched(value(*n.kids[1]));
            return QStringLiteral("(CASE WHEN %1 <> '' AND %2 > 0 THEN 1 ELSE 0 END)").arg(sub, dialect.position(sub, s));
        }
        default:
            return QStringLiteral("(CASE WHEN %1 THEN 1 ELSE 0 END)").arg(condition(n));
        }
    }

    // Whether a NULL in `col` (0 or blank) passes `col op other`.
    bool nullPasses(const Node &col, Node::Cmp op, const Node &other)
    {
        const QVariant raw = constants.eval(other);
        if (col.type == Node::Text)
            return compareResult(compareValues(QString(), core::rightTrimmed(asText(raw)), Node::Text, col.noCase), op);
        return compareResult(compareValues(qint64(0), asNumber(raw), Node::Number, false), op);
    }

    using ColumnId = QPair<int, int>;   // view table, field

    // The columns of which a conjunct of the AND chain `n` is a bare
    // comparison with a value that a NULL fails. Such a conjunct is NULL or
    // false on a row where the column is NULL, and so is the whole chain then,
    // whatever its other conjuncts say about that NULL: they may leave out
    // their own "IS NULL OR", which keeps the bound usable as an index range
    // (DATUM >= ? AND DATUM <= ? instead of DATUM >= ? AND (DATUM IS NULL OR DATUM <= ?)).
    void collectNullRejected(const Node &n, QSet<ColumnId> *out)
    {
        if (!n.hasColumns)
            return;
        if (n.kind == Node::And) {
            collectNullRejected(*n.kids[0], out);
            collectNullRejected(*n.kids[1], out);
            return;
        }
        if (n.kind != Node::Compare)
            return;
        const Node &a = *n.kids[0], &b = *n.kids[1];
        if (a.kind == Node::Column && !b.hasColumns && !nullPasses(a, n.cmp, b))
            out->insert({a.table, a.field});
        else if (b.kind == Node::Column && !a.hasColumns && !nullPasses(b, swapped(n.cmp), a))
            out->insert({b.table, b.field});
    }

    // An AND chain, its conjuncts on the columns in `rejected` without the
    // NULL branch (see collectNullRejected).
    QString conjunction(const Node &n, const QSet<ColumnId> &rejected)
    {
        if (n.hasColumns && n.kind == Node::And) {
            std::vector<const Node *> terms;
            runTerms(n, Node::And, &terms);
            QStringList parts;
            parts.reserve(qsizetype(terms.size()));
            for (const Node *t : terms)
                parts << conjunct(*t, rejected);
            return opaqueWhenLong(joinedRuns(parts, QStringLiteral(" AND ")), parts.size());
        }
        return conjunct(n, rejected);
    }

    // One conjunct of an AND chain.
    QString conjunct(const Node &n, const QSet<ColumnId> &rejected)
    {
        if (n.hasColumns && n.kind == Node::Compare) {
            const Node &a = *n.kids[0], &b = *n.kids[1];
            if (a.kind == Node::Column && !b.hasColumns && rejected.contains({a.table, a.field}))
                return columnAgainstConstant(a, n.cmp, b, true);
            if (b.kind == Node::Column && !a.hasColumns && rejected.contains({b.table, b.field}))
                return columnAgainstConstant(b, swapped(n.cmp), a, true);
        }
        return condition(n);
    }

    // The terms of a chain of `kind` (AND or OR) at `n`, nested chains of
    // the same kind flattened, in their order.
    static void runTerms(const Node &n, Node::Kind kind, std::vector<const Node *> *out)
    {
        if (n.kind == kind && n.hasColumns) {
            runTerms(*n.kids[0], kind, out);
            runTerms(*n.kids[1], kind, out);
        } else {
            out->push_back(&n);
        }
    }

    // Parts joined by `op` in flat runs of at most kRunLength, and runs of
    // runs above them. SQLite's parser reads a flat run without nesting but
    // makes each of its terms one level of the expression tree (1,000 at
    // most), and each pair of parentheses one level of its own stack; short
    // runs keep both shallow at any length (40,000 terms: four levels of
    // parentheses, under 70 of the tree).
    static QString joinedRuns(QStringList parts, const QString &op)
    {
        while (parts.size() > 1) {
            QStringList runs;
            runs.reserve(parts.size() / kRunLength + 1);
            for (qsizetype i = 0; i < parts.size(); i += kRunLength) {
                const QStringList run = parts.mid(i, kRunLength);
                runs << (run.size() == 1 ? run.first() : QLatin1Char('(') + run.join(op) + QLatin1Char(')'));
            }
            parts = runs;
        }
        return parts.isEmpty() ? QString() : parts.first();
    }

    // A long chain as one test the engine's planner does not take apart.
    // SQLite weighs every term of a WHERE clause's ANDs and ORs against every
    // other on the same column (40,000 "column >= value" took it 50 s); such
    // a chain can use no index anyway. NULL is false here as everywhere in a
    // filter (see NOT).
    static QString opaqueWhenLong(const QString &sql, qsizetype terms)
    {
        if (terms <= kOpaqueFrom)
            return sql;
        return QStringLiteral("(CASE WHEN %1 THEN 1 ELSE 0 END = 1)").arg(sql);
    }

    // Whether `sql` is one operand: nothing outside its parentheses and
    // quotes joins or compares ("(c IS NULL OR c = :f1)" is no "c = :f1").
    static bool isOneOperand(const QString &sql)
    {
        int depth = 0;
        bool quoted = false;
        const char16_t *units = reinterpret_cast<const char16_t *>(sql.constData());
        for (qsizetype i = 0, n = sql.size(); i < n; ++i) {
            const char16_t c = units[i];
            if (quoted) {
                quoted = c != u'\'';
                continue;
            }
            if (c == u'\'')
                quoted = true;
            else if (c == u'(')
                ++depth;
            else if (c == u')' && --depth < 0)
                return false;
            else if (depth == 0 && (c == u' ' || c == u'=' || c == u'<' || c == u'>'))
                return false;
        }
        return depth == 0 && !quoted;
    }

    // An OR chain. Terms that compare one value with a value bound once,
    // rendered as the plain "x = value" (a column, UPPER(column), a part of
    // a text ...), are gathered per x into one "x IN (...)" once an x has kListedFrom
    // of them: a long pick list turned into a filter is then one lookup per
    // row on every engine, where SQLite would weigh every OR term in turn
    // (40,000 terms took it 17 s).
    QString disjunction(const Node &n)
    {
        std::vector<const Node *> terms;
        runTerms(n, Node::Or, &terms);
        struct Listed
        {
            QString left;
            QStringList values;
        };
        std::vector<Listed> lists;
        QStringList others;
        QHash<QString, size_t> byLeft;
        struct Rendered
        {
            QString sql;
            QString left;    // x of a plain "(x = :fN)", else empty
            QString value;   // its ":fN"
        };
        std::vector<Rendered> rendered;
        rendered.reserve(terms.size());
        for (const Node *t : terms) {
            const qsizetype before = params.size();
            Rendered r{condition(*t), QString(), QString()};
            const bool equality = t->kind == Node::Compare && t->cmp == Node::Eq
                                  && t->kids[0]->hasColumns != t->kids[1]->hasColumns;
            if (equality && params.size() == before + 1) {
                const QString value = QStringLiteral(":f%1").arg(before);
                const QString tail = QStringLiteral(" = ") + value + QLatin1Char(')');
                // One value bound, once, at the end of the plain test.
                if (r.sql.startsWith(QLatin1Char('(')) && r.sql.endsWith(tail) && r.sql.count(value) == 1) {
                    const QString left = r.sql.mid(1, r.sql.size() - 1 - tail.size());
                    if (isOneOperand(left)) {
                        r.left = left;
                        r.value = value;
                    }
                }
            }
            rendered.push_back(std::move(r));
        }
        QHash<QString, int> counts;
        for (const Rendered &r : rendered)
            if (!r.left.isEmpty())
                ++counts[r.left];
        for (Rendered &r : rendered) {
            if (r.left.isEmpty() || size_t(counts.value(r.left)) < kListedFrom) {
                others << std::move(r.sql);
                continue;
            }
            auto it = byLeft.constFind(r.left);
            if (it == byLeft.constEnd()) {
                it = byLeft.insert(r.left, lists.size());
                lists.push_back({r.left, {}});
            }
            lists[*it].values << r.value;
        }
        QStringList parts;
        for (const Listed &l : lists)
            parts << QStringLiteral("(%1 IN (%2))").arg(l.left, l.values.join(QStringLiteral(", ")));
        if (others.size() > kOpaqueFrom)
            parts << opaqueWhenLong(joinedRuns(others, QStringLiteral(" OR ")), others.size());
        else
            parts << others;
        return joinedRuns(parts, QStringLiteral(" OR "));
    }

    // A bare column against a value without columns: the column as it is, so
    // that its index and its collation serve, and NULL handled explicitly.
    // `nullRejected`: a sibling conjunct already fails a NULL in the column,
    // so "IS NULL OR" is left out.
    QString columnAgainstConstant(const Node &col, Node::Cmp op, const Node &other, bool nullRejected = false)
    {
        const QVariant raw = constants.eval(other);
        const QString c = column(col);
        const auto orNull = [&](bool nullResult, const QString &test) {
            return nullResult && !nullRejected ? QStringLiteral("(%1 IS NULL OR %2)").arg(c, test)
                                               : QLatin1Char('(') + test + QLatin1Char(')');
        };
        if (col.type == Node::Text) {
            const QString v = core::rightTrimmed(asText(raw));
            const bool nullResult = compareResult(compareValues(QString(), v, Node::Text, col.noCase), op);
            if (ordering(op))
                return orNull(nullResult, QStringLiteral("%1 %2 %3").arg(dialect.textOrder(c, col.noCase), QLatin1String(sqlOp(op)),
                                                                         dialect.textOrder(param(v), col.noCase)));
            return orNull(nullResult, QStringLiteral("%1 %2 %3").arg(c, QLatin1String(sqlOp(op)), param(v)));
        }
        const QVariant v = asNumber(raw);
        const bool nullResult = compareResult(compareValues(qint64(0), v, Node::Number, false), op);
        long double low = 0, high = 0;
        if (!storedRange(*col.def, &low, &high))
            return orNull(nullResult, QStringLiteral("%1 %2 %3").arg(c, QLatin1String(sqlOp(op)), param(v)));
        // The column holds whole numbers within low..high (stored dates are
        // day numbers above 0): a value between two whole numbers or past the
        // range is moved to the whole number next to it, or decides the
        // comparison for every stored row, so that no engine is given a value
        // its column's type cannot take.
        const long double x = isIntegral(v) ? (long double)v.toLongLong() : (long double)v.toDouble();
        const bool whole = std::floor(x) == x;
        Node::Cmp rewritten = op;
        long double b = x;
        int stored = -1;   // the result for every stored row: 1 passes, 0 fails, -1 depends on the row
        if (op == Node::Eq || op == Node::Ne) {
            if (!whole || x < low || x > high)
                stored = op == Node::Ne ? 1 : 0;
        } else if (!whole || x < low || x > high) {
            // x op v rewritten as column <= b or column >= b, b a whole number.
            if (op == Node::Lt || op == Node::Le) {
                rewritten = Node::Le;
                b = whole && op == Node::Lt ? x - 1 : std::floor(x);
                stored = b >= high ? 1 : (b < low ? 0 : -1);
            } else {
                rewritten = Node::Ge;
                b = whole && op == Node::Gt ? x + 1 : std::ceil(x);
                stored = b <= low ? 1 : (b > high ? 0 : -1);
            }
        }
        if (stored == 1 && nullResult)
            return QStringLiteral("(1 = 1)");
        if (stored == 1)
            return QStringLiteral("(%1 IS NOT NULL)").arg(c);
        if (stored == 0)
            return nullResult ? QStringLiteral("(%1 IS NULL)").arg(c) : QStringLiteral("(1 = 0)");
        const qint32 n = qint32(b);
        const QVariant at = col.def->type == FieldType::Date
                                   ? QVariant(core::dateOf(n))
                                   : (col.def->type == FieldType::Time ? QVariant(core::timeOf(n)) : QVariant(qint64(b)));
        return orNull(nullResult, QStringLiteral("%1 %2 %3").arg(c, QLatin1String(sqlOp(rewritten)), param(at)));
    }

    QString compareOperand(const Node &n)
    {
        // A bare column of a case-insensitive key keeps its collation.
        if (n.kind == Node::Column && n.type == Node::Text && n.noCase)
            return column(n);
        if (!n.hasColumns && n.type == Node::Text)
            return param(core::rightTrimmed(asText(constants.eval(n))));
        const QString v = value(n);
        if (n.type == Node::Text && n.hasColumns && n.kind != Node::Column && n.kind != Node::Upper)
            return dialect.rightTrim(v);
        return v;
    }

    QString condition(const Node &n)
    {
        if (!n.hasColumns) {
            const QVariant v = constants.eval(n);
            return (n.type == Node::Bool ? v.toBool() : truth(v, n.type)) ? QStringLiteral("(1 = 1)")
                                                                           : QStringLiteral("(1 = 0)");
        }
        switch (n.kind) {
        case Node::And: {
            QSet<ColumnId> rejected;
            collectNullRejected(n, &rejected);
            return conjunction(n, rejected);
        }
        case Node::Or:
            return disjunction(n);
        case Node::Not:
            // A condition is NULL where a comparison meets a NULL column that
            // counts as failing it (0 or blank); NOT of that must pass, as in
            // memory, where SQL's NOT NULL would stay NULL and drop the row.
            // NOT NOT ... is rendered as one test, so that a chain of them
            // does not nest in SQL.
            {
                const Node *inner = n.kids[0].get();
                bool negated = true;
                while (inner->kind == Node::Not && inner->hasColumns) {
                    inner = inner->kids[0].get();
                    negated = !negated;
                }
                return QStringLiteral("(CASE WHEN %1 THEN %2 END = 1)")
                    .arg(condition(*inner), negated ? QLatin1String("0 ELSE 1") : QLatin1String("1 ELSE 0"));
            }
        case Node::Truth: {
            const Node &v = *n.kids[0];
            if (v.kind == Node::Column) {
                Node zero;
                zero.kind = Node::Const;
                zero.type = v.type;
                zero.constant = v.type == Node::Text ? QVariant(QString()) : QVariant(qint64(0));
                return columnAgainstConstant(v, Node::Ne, zero);
            }
            if (v.type == Node::Text)
                return QStringLiteral("(%1 <> '')").arg(dialect.rightTrim(value(v)));
            return QStringLiteral("(%1 <> 0)").arg(value(v));
        }
        case Node::Compare: {
            const Node &a = *n.kids[0], &b = *n.kids[1];
            if (a.kind == Node::Column && !b.hasColumns)
                return columnAgainstConstant(a, n.cmp, b);
            if (b.kind == Node::Column && !a.hasColumns)
                return columnAgainstConstant(b, swapped(n.cmp), a);
            if (!bareNoCase(a) && !bareNoCase(b) && (a.noCaseText || b.noCaseText))
                return QStringLiteral("(COALESCE(%1, '') %2 COALESCE(%3, ''))")
                    .arg(dialect.fold(value(a)), QLatin1String(sqlOp(n.cmp)), dialect.fold(value(b)));
            if (a.type == Node::Text && ordering(n.cmp)) {
                const bool noCase = bareNoCase(a) || bareNoCase(b);
                return QStringLiteral("(%1 %2 %3)")
                    .arg(dialect.textOrder(compareOperand(a), noCase), QLatin1String(sqlOp(n.cmp)),
                         dialect.textOrder(compareOperand(b), noCase));
            }
            return QStringLiteral("(%1 %2 %3)").arg(compareOperand(a), QLatin1String(sqlOp(n.cmp)), compareOperand(b));
        }
        default:
            return QStringLiteral("(%1 <> 0)").arg(value(n));
        }
    }
};

// ---- parsing ----------------------------------------------------------------------------

// How much of an engine's parser the SQL of a node takes, at its deepest:
// each kind's own nesting (functions, CASE, casts and parentheses it wraps
// around its operands), in hundredths of what SQLite's parser holds around a
// view's filter. A tree whose deepest path costs more than kSqlBudget is
// refused: its SQL would overflow that parser long before kMaxDepth.
int sqlWeight(const Node &n)
{
    switch (n.kind) {
    case Node::Const:
    case Node::Value:
    case Node::Today: return 1;
    case Node::Column: return n.def->type == FieldType::Date ? 4 : 2;
    case Node::Neg: return 6;
    case Node::Arith: {
        const char op = n.arith.toLatin1();
        return op == '%' ? 15 : (op == '/' ? 12 : 7);
    }
    case Node::Concat: return 5;
    case Node::Sub: return 20;
    case Node::Upper: return 9;
    case Node::InString: return 20;
    case Node::Compare:
    case Node::Truth: return 4;
    case Node::Not: return n.kids[0]->kind == Node::Not ? 0 : 6;   // a chain renders as one test
    case Node::And:
    case Node::Or: return 4;
    }
    return 4;
}

constexpr int kSqlBudget = 85;

// The terms of a chain of `kind` (AND or OR) at `n`, as Renderer::runTerms.
void chainTerms(const Node &n, Node::Kind kind, std::vector<const Node *> *out)
{
    if (n.kind == kind && n.hasColumns) {
        chainTerms(*n.kids[0], kind, out);
        chainTerms(*n.kids[1], kind, out);
    } else {
        out->push_back(&n);
    }
}

// The levels of parentheses a chain of `terms` takes in runs of kRunLength.
int runLevels(size_t terms)
{
    int levels = 0;
    for (size_t left = terms; left > 1; left = (left + size_t(kRunLength) - 1) / size_t(kRunLength))
        ++levels;
    return levels;
}

int sqlCost(const Node &n)
{
    int deepest = 0;
    if ((n.kind == Node::And || n.kind == Node::Or) && n.hasColumns) {
        // A chain renders as short flat runs, its cost by their levels.
        std::vector<const Node *> terms;
        chainTerms(n, n.kind, &terms);
        for (const Node *t : terms)
            deepest = std::max(deepest, sqlCost(*t));
        return deepest + sqlWeight(n) * (runLevels(terms.size()) + (qsizetype(terms.size()) > kOpaqueFrom ? 1 : 0));
    }
    for (const NodePtr &k : n.kids)
        deepest = std::max(deepest, sqlCost(*k));
    return deepest + sqlWeight(n);
}

// What an equality's side with columns is made of, when it binds no value
// of its own ("c0.5", "Upper(c0.5)"); empty otherwise. Equalities of one
// such side with a value become one IN list in an OR chain.
QString listedSide(const Node &n)
{
    if (!n.hasColumns)
        return QString();
    if (n.kind == Node::Column)
        return QStringLiteral("c%1.%2").arg(n.table).arg(n.field);
    QString key = QString::number(int(n.kind)) + QLatin1Char('(');
    for (const NodePtr &k : n.kids) {
        const QString kid = listedSide(*k);
        if (kid.isEmpty())
            return QString();
        key += kid + QLatin1Char(',');
    }
    return key + QLatin1Char(')');
}

// How many values the SQL of `n` binds at most, each place a value stands
// counted (SUB's bounds and INSTRING's text sought stand in it more than
// once), as Renderer writes it; and how many of them stand outside IN lists.
struct BoundValues
{
    qint64 all = 0;
    qint64 loose = 0;
    BoundValues &operator+=(const BoundValues &o)
    {
        all += o.all;
        loose += o.loose;
        return *this;
    }
};

BoundValues boundValues(const Node &n)
{
    if (!n.hasColumns)
        return {1, 1};
    if (n.kind == Node::And || n.kind == Node::Or) {
        std::vector<const Node *> terms;
        chainTerms(n, n.kind, &terms);
        BoundValues sum;
        QHash<QString, qint64> listed;   // equalities of one side with a value, per side
        for (const Node *t : terms) {
            const bool equality = n.kind == Node::Or && t->kind == Node::Compare && t->cmp == Node::Eq
                                  && t->kids[0]->hasColumns != t->kids[1]->hasColumns;
            const QString side = equality ? listedSide(*t->kids[t->kids[0]->hasColumns ? 0 : 1]) : QString();
            if (!side.isEmpty())
                ++listed[side];
            sum += boundValues(*t);
        }
        for (auto it = listed.cbegin(); it != listed.cend(); ++it)
            if (it.value() >= qint64(kListedFrom))
                sum.loose -= it.value();
        return sum;
    }
    BoundValues sum;
    for (size_t i = 0; i < n.kids.size(); ++i) {
        const Node &k = *n.kids[i];
        int times = 1;
        if (n.kind == Node::Sub && i > 0)
            times = k.hasColumns ? 6 : 2;         // a bound, tested and used
        else if (n.kind == Node::InString)
            times = i == 0 ? 2 : (i == 2 ? 0 : (i == 3 && k.hasColumns ? 3 : 1));   // the step is not followed in SQL
        const BoundValues kid = boundValues(k);
        sum.all += kid.all * times;
        sum.loose += kid.loose * times;
    }
    return sum;
}

// The most values one filter may bind: PostgreSQL takes at most 65,535 in a
// statement, which leaves room for what the list binds besides (a page's
// keys, a locator).
constexpr qint64 kMaxBoundValues = 60000;
// The most of them outside IN lists: SQLite's time to compile a statement
// grows with the square of their number (5,000 take it under a second,
// 40,000 fifty).
constexpr qint64 kMaxLooseValues = 5000;

// How deep a text may nest (parentheses, NOT, signs, named expressions) and
// how deep its tree may grow: enough for any filter a person writes, and far
// from the stack's limit here and from the engines' own limits on SQL depth.
constexpr int kMaxDepth = 200;

constexpr long double kInt64Max = 9223372036854775807.0L;
constexpr long double kInt64Min = -9223372036854775807.0L - 1.0L;
constexpr long double kInt32Max = 2147483647.0L;
constexpr long double kInt32Min = -2147483648.0L;
constexpr long double kHuge = 1e308L;

void setBounds(Node &n, bool integral, long double low, long double high)
{
    n.integral = integral;
    n.low = low;
    n.high = high;
}

// The range of a number node from its kind and its operands.
void bound(Node &n)
{
    if (n.type != Node::Number)
        return;
    switch (n.kind) {
    case Node::Const:
        if (isIntegral(n.constant))
            setBounds(n, true, n.constant.toLongLong(), n.constant.toLongLong());
        else
            setBounds(n, false, n.constant.toDouble(), n.constant.toDouble());
        return;
    case Node::Column:
        if (const std::optional<WholeRange> whole = wholeRangeOf(n.def->type))
            setBounds(n, true, static_cast<long double>(whole->lowest), static_cast<long double>(whole->highest));
        else if (n.def->type == FieldType::Real || n.def->type == FieldType::Decimal)
            setBounds(n, false, -kHuge, kHuge);
        else
            setBounds(n, true, kInt32Min, kInt32Max);
        return;
    case Node::Today:
    case Node::InString: setBounds(n, true, 0, kInt32Max); return;
    case Node::Neg: {
        const Node &k = *n.kids[0];
        setBounds(n, k.integral, -k.high, -k.low);
        return;
    }
    case Node::Arith: {
        const Node &a = *n.kids[0], &b = *n.kids[1];
        // A text taken as a number may be any integer.
        auto lo = [](const Node &k) { return k.type == Node::Number ? k.low : kInt64Min; };
        auto hi = [](const Node &k) { return k.type == Node::Number ? k.high : kInt64Max; };
        auto whole = [](const Node &k) { return k.type != Node::Number || k.integral; };
        const char op = n.arith.toLatin1();
        if (op == '/') {
            setBounds(n, false, -kHuge, kHuge);
            return;
        }
        if (op == '%') {
            const long double m = std::min(std::max(std::fabs(lo(a)), std::fabs(hi(a))),
                                           std::max(std::fabs(lo(b)), std::fabs(hi(b))));
            setBounds(n, true, -m, m);
            return;
        }
        long double l = 0, h = 0;
        if (op == '+') {
            l = lo(a) + lo(b);
            h = hi(a) + hi(b);
        } else if (op == '-') {
            l = lo(a) - hi(b);
            h = hi(a) - lo(b);
        } else {
            const long double p[] = {lo(a) * lo(b), lo(a) * hi(b), hi(a) * lo(b), hi(a) * hi(b)};
            l = *std::min_element(std::begin(p), std::end(p));
            h = *std::max_element(std::begin(p), std::end(p));
        }
        setBounds(n, whole(a) && whole(b), l, h);
        return;
    }
    default: setBounds(n, true, kInt64Min, kInt64Max); return;
    }
}

// A token points into the text it was read from, which the parser keeps.
struct Token
{
    enum Kind { End, Number, Text, Name, Op, Open, Close, Comma } kind = End;
    QStringView text;   // as written; a text's letters between its quotes
    QVariant value;     // a number's value, a text's letters ('' read as ')
    qsizetype at = 0;
    // A name: the keyword it is, read without regard to case.
    enum Keyword { NoKeyword, And, Or, Not } keyword = NoKeyword;
    // An operator: its one or two characters as one number (see opCode).
    quint32 op = 0;
};

// An operator's characters as Token::op holds them.
constexpr quint32 opCode(const char *op)
{
    return quint32(uchar(op[0])) | (op[0] && op[1] ? quint32(uchar(op[1])) << 16 : 0u);
}

// A token as an error message shows it.
QString shown(const Token &t)
{
    return t.kind == Token::Text ? t.value.toString() : t.text.toString();
}

class Parser
{
public:
    Parser(const QString &text, const FilterScope::Private &scope, QSet<QString> *inProgress, int *nesting)
        : m_text(text), m_scope(scope), m_inProgress(inProgress), m_nesting(nesting)
    {
    }

    NodePtr parseAll()
    {
        if (!tokenize())
            return nullptr;
        NodePtr n = orExpr();
        if (n && peek().kind != Token::End)
            return fail(QStringLiteral("unexpected \"%1\"").arg(shown(peek())));
        return n;
    }

    QString error() const { return m_error; }

private:
    bool tokenize()
    {
        qsizetype i = 0;
        const qsizetype n = m_text.size();
        const QStringView text(m_text);
        // About one token for every four characters of a long chain.
        m_tokens.reserve(size_t(n / 4 + 2));
        while (i < n) {
            const QChar c = text[i];
            if (c.isSpace()) {
                ++i;
                continue;
            }
            Token t;
            t.at = i;
            if (c.isDigit() || (c == u'.' && i + 1 < n && text[i + 1].isDigit())) {
                qsizetype j = i;
                bool fraction = false;
                while (j < n && (text[j].isDigit() || text[j] == u'.')) {
                    fraction = fraction || text[j] == u'.';
                    ++j;
                }
                t.kind = Token::Number;
                t.text = text.mid(i, j - i);
                bool ok = false;
                if (fraction)
                    t.value = t.text.toDouble(&ok);
                else
                    t.value = t.text.toLongLong(&ok);
                if (!ok)
                    return failed(i, QStringLiteral("bad number \"%1\"").arg(t.text));
                i = j;
            } else if (c == u'\'') {
                qsizetype j = i + 1;
                bool closed = false;
                bool doubled = false;   // a '' in it, read as one '
                while (j < n) {
                    if (text[j] == u'\'') {
                        if (j + 1 < n && text[j + 1] == u'\'') {
                            doubled = true;
                            j += 2;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    ++j;
                }
                if (!closed)
                    return failed(i, QStringLiteral("a text is not closed"));
                t.kind = Token::Text;
                t.text = text.mid(i + 1, j - i - 1);
                // A blank text is a null string, as the language's blank values are.
                QString letters = t.text.isEmpty() ? QString() : t.text.toString();
                if (doubled)
                    letters.replace(QLatin1String("''"), QLatin1String("'"));
                t.value = letters;
                i = j + 1;
            } else if (c.isLetter() || c == u'_') {
                qsizetype j = i;
                while (j < n && (text[j].isLetterOrNumber() || text[j] == u'_' || text[j] == u':'))
                    ++j;
                t.kind = Token::Name;
                t.text = text.mid(i, j - i);
                if (t.text.compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0)
                    t.keyword = Token::And;
                else if (t.text.compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0)
                    t.keyword = Token::Or;
                else if (t.text.compare(QLatin1String("NOT"), Qt::CaseInsensitive) == 0)
                    t.keyword = Token::Not;
                i = j;
            } else if (c == u'(' || c == u')' || c == u',') {
                t.kind = c == u'(' ? Token::Open : (c == u')' ? Token::Close : Token::Comma);
                t.text = text.mid(i, 1);
                ++i;
            } else {
                static const char *twoChar[] = {"<>", "~=", "!=", "<=", "=<", ">=", "=>", "=="};
                qsizetype length = 0;
                if (i + 1 < n) {
                    const QStringView two = text.mid(i, 2);
                    for (const char *o : twoChar)
                        if (two == QLatin1String(o))
                            length = 2;
                }
                if (length == 0 && QLatin1String("=<>~+-*/%&").contains(c))
                    length = 1;
                if (length == 0)
                    return failed(i, QStringLiteral("unexpected character \"%1\"").arg(c));
                t.kind = Token::Op;
                t.text = text.mid(i, length);
                t.op = quint32(c.unicode()) | (length == 2 ? quint32(text[i + 1].unicode()) << 16 : 0u);
                i += length;
            }
            m_tokens.push_back(std::move(t));
        }
        Token end;
        end.at = n;
        m_tokens.push_back(std::move(end));
        return true;
    }

    bool failed(qsizetype at, const QString &why)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 at %2").arg(why).arg(at + 1);
        return false;
    }

    NodePtr fail(const QString &why)
    {
        failed(peek().at, why);
        return nullptr;
    }

    const Token &peek() const { return m_tokens[m_pos]; }
    // The text from `from` up to the next token, as written.
    QStringView termText(qsizetype from) const { return QStringView(m_text).mid(from, peek().at - from).trimmed(); }
    const Token &take() { return m_tokens[m_pos < m_tokens.size() - 1 ? m_pos++ : m_pos]; }
    bool isWord(Token::Keyword word) const { return peek().kind == Token::Name && peek().keyword == word; }
    bool isOp(const char *op) const { return peek().kind == Token::Op && peek().op == opCode(op); }

    static std::shared_ptr<Node> make(Node::Kind kind, Node::Type type, std::vector<NodePtr> kids = {})
    {
        auto n = std::make_shared<Node>();
        n->kind = kind;
        n->type = type;
        for (const NodePtr &k : kids) {
            n->hasColumns = n->hasColumns || k->hasColumns;
            n->depth = std::max(n->depth, k->depth + 1);
        }
        n->kids = std::move(kids);
        return n;
    }

    // One level deeper into the text; false (and the error) past the limit.
    class Nested
    {
    public:
        explicit Nested(Parser &p) : m_parser(p) { ++*p.m_nesting; }
        ~Nested() { --*m_parser.m_nesting; }
        Nested(const Nested &) = delete;
        Nested &operator=(const Nested &) = delete;
        bool ok() const
        {
            if (*m_parser.m_nesting <= kMaxDepth)
                return true;
            m_parser.failed(m_parser.peek().at, QStringLiteral("the expression is nested too deeply (more than %1 levels)").arg(kMaxDepth));
            return false;
        }

    private:
        Parser &m_parser;
    };

    // A number node made: its range found, refused when its tree is too deep
    // or when an integer result could leave 64 bits (the engines would then
    // differ: a wrapped, a floating or a refused value).
    NodePtr checked(std::shared_ptr<Node> n, qsizetype at)
    {
        bound(*n);
        if (n->depth > kMaxDepth) {
            failed(at, QStringLiteral("the expression is nested too deeply (more than %1 levels)").arg(kMaxDepth));
            return nullptr;
        }
        if (n->type == Node::Number && n->integral && (n->low < kInt64Min || n->high > kInt64Max)) {
            failed(at, QStringLiteral("the result can be too large for a whole number"));
            return nullptr;
        }
        return n;
    }

    // Operands joined by AND or OR, as a balanced tree (a long chain stays shallow).
    static NodePtr joined(Node::Kind kind, const std::vector<NodePtr> &parts, size_t from, size_t to)
    {
        if (to - from == 1)
            return parts[from];
        const size_t mid = from + (to - from) / 2;
        return make(kind, Node::Bool, {joined(kind, parts, from, mid), joined(kind, parts, mid, to)});
    }

    // Whether `term` was not in `seen`; it is there afterwards.
    static bool isNew(QSet<QStringView> *seen, QStringView term)
    {
        const qsizetype before = seen->size();
        seen->insert(term);
        return seen->size() != before;
    }

    // A value where a truth is needed.
    static NodePtr asCondition(const NodePtr &n)
    {
        if (n->type == Node::Bool)
            return n;
        return make(Node::Truth, Node::Bool, {n});
    }

    NodePtr orExpr()
    {
        const Nested nested(*this);
        if (!nested.ok())
            return nullptr;
        const qsizetype at = peek().at;
        NodePtr first = andExpr();
        if (!first || !isWord(Token::Or))
            return first;
        std::vector<NodePtr> parts{asCondition(first)};
        QSet<QStringView> seen{termText(at)};
        while (isWord(Token::Or)) {
            take();
            const qsizetype from = peek().at;
            NodePtr right = andExpr();
            if (!right)
                return nullptr;
            // A term written again adds nothing (a pick list with repeats).
            if (isNew(&seen, termText(from)))
                parts.push_back(asCondition(right));
        }
        return checked(std::const_pointer_cast<Node>(joined(Node::Or, parts, 0, parts.size())), at);
    }

    NodePtr andExpr()
    {
        const qsizetype at = peek().at;
        NodePtr first = notExpr();
        if (!first || !isWord(Token::And))
            return first;
        std::vector<NodePtr> parts{asCondition(first)};
        QSet<QStringView> seen{termText(at)};
        while (isWord(Token::And)) {
            take();
            const qsizetype from = peek().at;
            NodePtr right = notExpr();
            if (!right)
                return nullptr;
            if (isNew(&seen, termText(from)))
                parts.push_back(asCondition(right));
        }
        return checked(std::const_pointer_cast<Node>(joined(Node::And, parts, 0, parts.size())), at);
    }

    NodePtr notExpr()
    {
        if (isWord(Token::Not) || isOp("~")) {
            const Nested nested(*this);
            if (!nested.ok())
                return nullptr;
            take();
            NodePtr inner = notExpr();
            if (!inner)
                return nullptr;
            return make(Node::Not, Node::Bool, {asCondition(inner)});
        }
        return comparison();
    }

    NodePtr comparison()
    {
        NodePtr left = additive();
        if (!left || peek().kind != Token::Op)
            return left;
        const QStringView op = peek().text;
        Node::Cmp cmp;
        if (op == QLatin1String("=") || op == QLatin1String("=="))
            cmp = Node::Eq;
        else if (op == QLatin1String("<>") || op == QLatin1String("~=") || op == QLatin1String("!="))
            cmp = Node::Ne;
        else if (op == QLatin1String("<"))
            cmp = Node::Lt;
        else if (op == QLatin1String("<=") || op == QLatin1String("=<"))
            cmp = Node::Le;
        else if (op == QLatin1String(">"))
            cmp = Node::Gt;
        else if (op == QLatin1String(">=") || op == QLatin1String("=>"))
            cmp = Node::Ge;
        else
            return left;
        take();
        NodePtr right = additive();
        if (!right)
            return nullptr;
        return makeCompare(left, cmp, right);
    }

    // Compares two values of one type; a constant takes the type of the other side.
    NodePtr makeCompare(NodePtr left, Node::Cmp cmp, NodePtr right)
    {
        if (left->type == Node::Bool || right->type == Node::Bool)
            return fail(QStringLiteral("a condition cannot be compared"));
        if (left->type != right->type) {
            if (!right->hasColumns)
                right = retype(right, left->type);
            else if (!left->hasColumns)
                left = retype(left, right->type);
            else
                return fail(QStringLiteral("a text cannot be compared with a number"));
        }
        auto n = make(Node::Compare, Node::Bool, {left, right});
        n->cmp = cmp;
        return n;
    }

    static NodePtr retype(const NodePtr &n, Node::Type type)
    {
        if (n->kind == Node::Const) {
            auto c = std::make_shared<Node>(*n);
            c->type = type;
            c->constant = type == Node::Text ? QVariant(asText(n->constant)) : asNumber(n->constant);
            bound(*c);
            return c;
        }
        if (n->kind == Node::Value) {
            auto c = std::make_shared<Node>(*n);
            c->type = type;
            if (type == Node::Number)
                setBounds(*c, true, kInt64Min, kInt64Max);
            return c;
        }
        if (type == Node::Text) {
            auto empty = make(Node::Const, Node::Text);
            empty->constant = QString();
            return make(Node::Concat, Node::Text, {empty, n});
        }
        auto sum = make(Node::Arith, Node::Number, {n, zero()});   // n + 0
        sum->arith = u'+';
        bound(*sum);
        return sum;
    }

    static NodePtr zero()
    {
        auto z = make(Node::Const, Node::Number);
        z->constant = qint64(0);
        bound(*z);
        return z;
    }

    NodePtr additive()
    {
        NodePtr left = multiplicative();
        while (left && (isOp("+") || isOp("-") || isOp("&"))) {
            const qsizetype opAt = peek().at;
            const QStringView op = take().text;
            NodePtr right = multiplicative();
            if (!right)
                return nullptr;
            if (left->type == Node::Bool || right->type == Node::Bool)
                return fail(QStringLiteral("a condition cannot be an operand"));
            if (op == QLatin1String("&")) {
                const bool noCase = left->noCaseText || right->noCaseText;
                auto n = make(Node::Concat, Node::Text, {left, right});
                n->noCaseText = noCase;
                left = checked(n, opAt);
                continue;
            }
            if (left->type == Node::Text || right->type == Node::Text)
                return fail(QStringLiteral("\"%1\" needs numbers").arg(op));
            auto n = make(Node::Arith, Node::Number, {left, right});
            n->arith = op.at(0);
            left = checked(n, opAt);
        }
        return left;
    }

    NodePtr multiplicative()
    {
        NodePtr left = unary();
        while (left && (isOp("*") || isOp("/") || isOp("%"))) {
            const qsizetype opAt = peek().at;
            const QStringView op = take().text;
            NodePtr right = unary();
            if (!right)
                return nullptr;
            if (left->type != Node::Number || right->type != Node::Number)
                return fail(QStringLiteral("\"%1\" needs numbers").arg(op));
            // The engines take the remainder of fractions each its own way (or not at all).
            if (op == QLatin1String("%") && (!left->integral || !right->integral)) {
                failed(opAt, QStringLiteral("\"%\" needs whole numbers"));
                return nullptr;
            }
            auto n = make(Node::Arith, Node::Number, {left, right});
            n->arith = op.at(0);
            left = checked(n, opAt);
        }
        return left;
    }

    NodePtr unary()
    {
        if (isOp("-") || isOp("+")) {
            const Nested nested(*this);
            if (!nested.ok())
                return nullptr;
            const qsizetype opAt = peek().at;
            const bool minus = take().text == QLatin1String("-");
            NodePtr inner = unary();
            if (!inner || !minus)
                return inner;
            if (inner->type != Node::Number)
                return fail(QStringLiteral("\"-\" needs a number"));
            return checked(make(Node::Neg, Node::Number, {inner}), opAt);
        }
        return primary();
    }

    bool arguments(std::vector<NodePtr> *out)
    {
        if (peek().kind != Token::Open)
            return failed(peek().at, QStringLiteral("\"(\" expected"));
        take();
        if (peek().kind == Token::Close) {
            take();
            return true;
        }
        for (;;) {
            NodePtr a = orExpr();
            if (!a)
                return false;
            out->push_back(a);
            if (peek().kind == Token::Comma) {
                take();
                continue;
            }
            if (peek().kind != Token::Close)
                return failed(peek().at, QStringLiteral("\")\" expected"));
            take();
            return true;
        }
    }

    NodePtr function(QStringView name)
    {
        const QString upper = name.toString().toUpper();
        const qsizetype at = peek().at;
        std::vector<NodePtr> args;
        if (!arguments(&args))
            return nullptr;
        auto count = [&](size_t low, size_t high) {
            if (args.size() < low || args.size() > high) {
                failed(at, QStringLiteral("%1 takes %2 arguments").arg(upper).arg(low == high ? QString::number(low)
                                                                                               : QStringLiteral("%1 to %2").arg(low).arg(high)));
                return false;
            }
            for (const NodePtr &a : args)
                if (a->type == Node::Bool) {
                    failed(at, QStringLiteral("%1 takes values, not conditions").arg(upper));
                    return false;
                }
            return true;
        };
        auto number = [&](size_t i) { args[i] = args[i]->type == Node::Number ? args[i] : retype(args[i], Node::Number); };
        auto text = [&](size_t i) { args[i] = args[i]->type == Node::Text ? args[i] : retype(args[i], Node::Text); };
        if (upper == QLatin1String("TODAY")) {
            if (!count(0, 0))
                return nullptr;
            return checked(make(Node::Today, Node::Number), at);
        }
        if (upper == QLatin1String("UPPER")) {
            if (!count(1, 1))
                return nullptr;
            text(0);
            return make(Node::Upper, Node::Text, args);
        }
        if (upper == QLatin1String("SUB")) {
            if (!count(3, 3))
                return nullptr;
            text(0);
            number(1);
            number(2);
            if (!args[1]->integral || !args[2]->integral) {
                failed(at, QStringLiteral("SUB takes whole numbers for its start and length"));
                return nullptr;
            }
            auto n = make(Node::Sub, Node::Text, args);
            n->noCaseText = args[0]->noCaseText;
            return n;
        }
        if (upper == QLatin1String("INSTRING")) {
            if (!count(2, 4))
                return nullptr;
            text(0);
            text(1);
            // The step and the start are whole numbers a text's positions can
            // reach; past them no engine and no row agree on what they mean.
            for (size_t i = 2; i < args.size(); ++i) {
                number(i);
                const char *what = i == 2 ? "step" : "start";
                if (!args[i]->integral) {
                    failed(at, QStringLiteral("INSTRING takes a whole number for its %1").arg(QLatin1String(what)));
                    return nullptr;
                }
                if (args[i]->high < 1 || args[i]->low > kInt32Max) {
                    failed(at, QStringLiteral("INSTRING's %1 must be from 1 to 2147483647").arg(QLatin1String(what)));
                    return nullptr;
                }
            }
            return checked(make(Node::InString, Node::Number, args), at);
        }
        if (upper == QLatin1String("INRANGE")) {
            if (!count(3, 3))
                return nullptr;
            NodePtr low = makeCompare(args[0], Node::Ge, args[1]);
            NodePtr high = low ? makeCompare(args[0], Node::Le, args[2]) : nullptr;
            if (!high)
                return nullptr;
            return make(Node::And, Node::Bool, {low, high});
        }
        failed(at, QStringLiteral("unknown function %1").arg(name));
        return nullptr;
    }

    NodePtr name(const Token &t)
    {
        // A field label: PREFIX:FIELD of one of the view's tables.
        const qsizetype colon = t.text.indexOf(u':');
        if (colon > 0) {
            const QStringView prefix = t.text.left(colon);
            const QByteArray field = t.text.mid(colon + 1).toUtf8();
            for (const auto &table : m_scope.tables) {
                if (QAnyStringView::compare(prefix, QUtf8StringView(table.def->prefix), Qt::CaseInsensitive) != 0)
                    continue;
                const int f = table.def->fieldIndex(field.constData());
                if (f < 0)
                    break;
                auto n = make(Node::Column, isTextField(table.def->fields[f]) ? Node::Text : Node::Number);
                n->table = table.viewTable;
                n->field = f;
                n->def = &table.def->fields[f];
                n->hasColumns = true;
                for (int k = 0; k < table.def->keyCount; ++k) {
                    const KeyDef &key = table.def->keys[k];
                    if (!key.has(KeyNoCase))
                        continue;
                    for (int c = 0; c < key.componentCount; ++c)
                        n->noCase = n->noCase || key.components[c].field == f;
                }
                n->noCaseText = n->noCase && n->type == Node::Text;
                bound(*n);
                return n;
            }
            failed(t.at, QStringLiteral("unknown field %1").arg(t.text));
            return nullptr;
        }
        const QString upper = t.text.toString().toUpper();
        if (auto it = m_scope.values.constFind(upper); it != m_scope.values.constEnd()) {
            const QVariant sample = it.value() ? it.value()() : QVariant();
            auto n = make(Node::Value, sample.typeId() == QMetaType::QString ? Node::Text : Node::Number);
            n->supplier = it.value();
            // A named value is taken to be of the size of a field (a day, a
            // code, a count), or of its present value when that is larger.
            const QVariant number = asNumber(sample);
            if (isIntegral(number))
                setBounds(*n, true, std::min<long double>(kInt32Min, number.toLongLong()),
                          std::max<long double>(kInt32Max, number.toLongLong()));
            else
                setBounds(*n, false, -kHuge, kHuge);
            return n;
        }
        if (auto it = m_scope.expressions.constFind(upper); it != m_scope.expressions.constEnd()) {
            if (m_inProgress->contains(upper)) {
                failed(t.at, QStringLiteral("%1 is defined by itself").arg(t.text));
                return nullptr;
            }
            m_inProgress->insert(upper);
            const Nested nested(*this);
            if (!nested.ok())
                return nullptr;
            Parser inner(it.value(), m_scope, m_inProgress, m_nesting);
            NodePtr n = inner.parseAll();
            m_inProgress->remove(upper);
            if (!n)
                failed(t.at, QStringLiteral("in %1: %2").arg(t.text, inner.error()));
            return n;
        }
        failed(t.at, QStringLiteral("unknown name %1").arg(t.text));
        return nullptr;
    }

    NodePtr primary()
    {
        const Token &t = take();
        switch (t.kind) {
        case Token::Number: {
            auto n = make(Node::Const, Node::Number);
            n->constant = t.value;
            return checked(n, t.at);
        }
        case Token::Text: {
            auto n = make(Node::Const, Node::Text);
            n->constant = t.value;
            return n;
        }
        case Token::Open: {
            NodePtr n = orExpr();
            if (!n)
                return nullptr;
            if (peek().kind != Token::Close)
                return fail(QStringLiteral("\")\" expected"));
            take();
            return n;
        }
        case Token::Name:
            if (peek().kind == Token::Open)
                return function(t.text);
            return name(t);
        case Token::End:
            failed(t.at, QStringLiteral("the text ends too soon"));
            return nullptr;
        default:
            failed(t.at, QStringLiteral("unexpected \"%1\"").arg(shown(t)));
            return nullptr;
        }
    }

    QString m_text;
    const FilterScope::Private &m_scope;
    QSet<QString> *m_inProgress;
    int *m_nesting;
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    QString m_error;
};

} // namespace

// ---- FilterExpression ------------------------------------------------------------------

FilterExpression::FilterExpression() = default;
FilterExpression::~FilterExpression() = default;
FilterExpression::FilterExpression(const FilterExpression &) = default;
FilterExpression &FilterExpression::operator=(const FilterExpression &) = default;

FilterExpression FilterExpression::parse(const QString &text, const FilterScope &scope)
{
    FilterExpression e;
    e.m_scope = scope;
    e.m_text = text;
    if (text.trimmed().isEmpty())
        return e;
    QSet<QString> inProgress;
    int nesting = 0;
    Parser parser(text, scope.impl(), &inProgress, &nesting);
    NodePtr root = parser.parseAll();
    if (!root) {
        e.m_valid = false;
        e.m_error = parser.error();
        return e;
    }
    if (sqlCost(*root) > kSqlBudget) {
        e.m_valid = false;
        e.m_error = QStringLiteral("the expression is nested too deeply for the database");
        return e;
    }
    if (const BoundValues values = boundValues(*root); values.all > kMaxBoundValues || values.loose > kMaxLooseValues) {
        e.m_valid = false;
        e.m_error = values.all > kMaxBoundValues
                        ? QStringLiteral("Uslov je predugačak za bazu podataka: traži %1 vrednosti, a baza ih u jednom "
                                         "upitu prima najviše %2. Podelite ga na manje uslove.")
                              .arg(values.all)
                              .arg(kMaxBoundValues)
                        : QStringLiteral("Uslov je predugačak za bazu podataka: traži %1 vrednosti izvan spiskova "
                                         "(„polje = vrednost“ ponovljenih), a baza ih u jednom upitu prima najviše %2. "
                                         "Podelite ga na manje uslove.")
                              .arg(values.loose)
                              .arg(kMaxLooseValues);
        return e;
    }
    e.m_root = root;
    return e;
}

bool FilterExpression::isEmpty() const { return !m_root; }
bool FilterExpression::isValid() const { return m_valid; }
QString FilterExpression::text() const { return m_text; }
QString FilterExpression::errorText() const { return m_error; }

Condition FilterExpression::condition(const Dialect &dialect) const
{
    if (!m_root)
        return Condition();
    Renderer r{dialect, Evaluator{m_scope.impl(), nullptr}, {}};
    NodePtr root = m_root;
    if (root->type != Node::Bool) {
        // A value where a condition is needed: true when not 0 or blank.
        auto n = std::make_shared<Node>();
        n->kind = Node::Truth;
        n->type = Node::Bool;
        n->hasColumns = root->hasColumns;
        n->kids = {root};
        root = n;
    }
    const QString sql = r.condition(*root);
    // A named value that took a whole number out of its range: no row passes,
    // as none does in memory.
    if (r.constants.overflow)
        return Condition::sql(QStringLiteral("(1 = 0)"), {});
    return Condition::sql(sql, r.params);
}

FilterExpression::SqlValue FilterExpression::valueSql(const Dialect &dialect) const
{
    if (!m_root)
        return {QStringLiteral("1"), {}};
    Renderer r{dialect, Evaluator{m_scope.impl(), nullptr}, {}};
    const QString sql = r.value(*m_root);
    return {sql, r.params};
}

QVariant FilterExpression::evaluate(const RowValues &row) const
{
    return evaluate(row, nullptr);
}

QVariant FilterExpression::evaluate(const RowValues &row, QString *error) const
{
    if (!m_root)
        return true;
    Evaluator e{m_scope.impl(), &row};
    const QVariant v = e.eval(*m_root);
    if (e.overflow) {
        if (error)
            *error = QStringLiteral("a whole number left its range");
        return QVariant();
    }
    return v;
}

bool FilterExpression::matches(const RowValues &row) const
{
    if (!m_root)
        return true;
    const QVariant v = evaluate(row, nullptr);
    return v.isValid() && truth(v, m_root->type);
}

bool FilterExpression::matches(const View &view, const ViewRow &row) const
{
    return matches([&view, &row](int table, int field) { return view.value(row, table, field); });
}

bool FilterExpression::matchesBuffers(Session &session) const
{
    const FilterScope::Private &scope = m_scope.impl();
    return matches([&session, &scope](int table, int field) -> QVariant {
        const TableDef *def = scope.tableAt(table);
        if (!def || field < 0 || field >= def->fieldCount)
            return QVariant();
        std::vector<void *> addresses(size_t(def->fieldCount));
        def->bindBuffer(session.buffer(*def), addresses.data());
        return Internal::bufferValue(def->fields[field], addresses[size_t(field)]);
    });
}

} // namespace data
