#pragma once
// Keyset paging: the condition that continues an ordered read after (or
// before) a row, from that row's values of the order columns, without OFFSET.
// For columns c1..cn all in one direction, "after v" is the row-value
// comparison
//     (c1, c2, ..., cn) > (v1, v2, ..., vn)
// which SQLite and PostgreSQL answer as one range of the order's index, so a
// page read from a row on walks the index from there instead of gathering
// and sorting everything past it. Where the engine has no row values, or the
// directions are mixed, the expanded form
//     c1 >= v1 AND (c1 > v1 OR (c1 = v1 AND (c2 > v2 OR (... cn > vn))))
// is written instead (its leading c1 >= v1 lets every engine range-scan the
// first column). Both mean the same, NULLs included. > and < are swapped for
// descending columns and for reading backwards. The values are bound as
// positional parameters.

#include <QtCore/QStringList>
#include <QtCore/QVariantList>

namespace data {
class Dialect;
}

namespace data::Internal {

struct OrderColumn
{
    QString expression;   // quoted column (qualified in joins)
    bool descending = false;
};

// `inclusive`: rows equal on every column are included (seek), else excluded.
QString keysetCondition(const Dialect &dialect, const QList<OrderColumn> &columns, const QVariantList &values,
                        bool forward, bool inclusive, QVariantList *params);
// The values keysetCondition() binds, in its parameters' order, without its
// text: a statement whose text is kept binds them anew for each read.
void keysetParams(const Dialect &dialect, const QList<OrderColumn> &columns, const QVariantList &values, QVariantList *params);
// Whether the first `n` columns compare as one row value (all in one
// direction, on an engine that has row values) and bind each value once.
bool keysetRowValue(const Dialect &dialect, const QList<OrderColumn> &columns, int n);
// Calls `bind(i)` for the order column each value of keysetCondition() over
// the first `n` columns comes from, in its parameters' order: a statement
// whose values are read from a row binds them so, without a list made.
template <class Bind>
void forEachKeysetValue(const Dialect &dialect, const QList<OrderColumn> &columns, int n, Bind bind)
{
    if (n <= 0)
        return;
    if (n == 1 || keysetRowValue(dialect, columns, n)) {
        for (int i = 0; i < n; ++i)
            bind(i);
        return;
    }
    // The expanded form: the leading column's bound, then each column's two
    // comparisons from the outermost inwards, the innermost's one.
    bind(0);
    for (int i = 0; i < n - 1; ++i) {
        bind(i);
        bind(i);
    }
    bind(n - 1);
}
// "c1 ASC, c2 DESC" (reversed when reading backwards).
QString orderBy(const QList<OrderColumn> &columns, bool forward);

} // namespace data::Internal
