#pragma once
// A filter of a view: a tree of comparisons of fields with values, joined by
// AND, OR and NOT, or parameterised SQL fragments with named parameters. It
// renders as SQL with every value bound as a parameter; no value is ever
// written into the SQL text.

#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <memory>
#include <vector>

namespace data {

class Condition
{
public:
    enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Like, IsBlank, IsNotBlank };

    Condition() = default;   // empty: no filter
    // `table` is the view's table index (0 = the primary table), `field` the
    // field index (Record::Field::X). Texts compare right-trimmed.
    static Condition compare(int table, int field, Op op, const QVariant &value = QVariant());
    static Condition between(int table, int field, const QVariant &low, const QVariant &high);
    // A fragment of SQL with named parameters (:name); {t0}, {t1}, ... stand
    // for the view's tables' aliases: "{t0}.\"DATUM\" >= :from".
    static Condition sql(const QString &fragment, const QVariantMap &parameters = {});

    Condition operator&&(const Condition &other) const;
    Condition operator||(const Condition &other) const;
    Condition operator!() const;
    bool isEmpty() const { return !m_node; }

    struct Node;
    const Node *node() const { return m_node.get(); }

private:
    std::shared_ptr<const Node> m_node;
};

struct Condition::Node
{
    enum Kind { Compare, Sql, And, Or, Not } kind;
    int table = 0;
    int field = 0;
    Op op = Op::Equal;
    QVariant value, value2;
    QString fragment;
    QVariantMap parameters;
    std::vector<Condition> children;
};

namespace Internal {
// The index just past the quoted text or comment (`--`, `/* */`) starting at
// `i`, or `i` when none starts there.
qsizetype skipCommentOrQuote(const QString &sql, qsizetype i);
// Replaces :name parameters by positional ones, appending the values in the
// order they occur; quoted texts and :: casts are left alone, comments are
// left out. An unknown name is reported in `missing`.
QString namedToPositional(const QString &sql, const QVariantMap &values, QVariantList *params, QString *missing);
// Puts `like` (and `notLike`) in place of each LIKE (NOT LIKE) operator outside
// quoted texts and comments.
QString replaceLike(const QString &sql, const QString &like, const QString &notLike);
} // namespace Internal

} // namespace data
