#pragma once
// Keyset paging: the condition that continues an ordered read after (or
// before) a row, from that row's values of the order columns, without OFFSET.
// For columns c1..cn in the order's directions, "after v" is
//     c1 >= v1 AND (c1 > v1 OR (c1 = v1 AND (c2 > v2 OR (... cn > vn))))
// with > and < swapped for descending columns and for reading backwards. The
// leading c1 >= v1 lets every engine range-scan the key's index; mixed
// directions rule out row-value comparisons, so the expanded form is used
// everywhere. The values are bound as positional parameters.

#include <QtCore/QStringList>
#include <QtCore/QVariantList>

namespace data::Internal {

struct OrderColumn
{
    QString expression;   // quoted column (qualified in joins)
    bool descending = false;
};

// `inclusive`: rows equal on every column are included (seek), else excluded.
QString keysetCondition(const QList<OrderColumn> &columns, const QVariantList &values, bool forward,
                        bool inclusive, QVariantList *params);
// "c1 ASC, c2 DESC" (reversed when reading backwards).
QString orderBy(const QList<OrderColumn> &columns, bool forward);

} // namespace data::Internal
