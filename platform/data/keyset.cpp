/*
 * Builds the SQL text and the bound values that continue an ordered read from a given row.
 * keysetCondition() writes the text and leaves the values to keysetParams(); both choose between
 * the row-value and the expanded form by keysetRowValue(), which keeps marks and values in step. A
 * change to the order of the marks in either form needs the same change in forEachKeysetValue().
 */
#include "keyset.h"

#include "dialect.h"

namespace data::Internal {

bool keysetRowValue(const Dialect &dialect, const QList<OrderColumn> &columns, int n)
{
    for (int i = 1; i < n; ++i)
        if (columns[i].descending != columns[0].descending)
            return false;
    return dialect.rowValueComparisons();
}

QString keysetCondition(const Dialect &dialect, const QList<OrderColumn> &columns, const QVariantList &values,
                        bool forward, bool inclusive, QVariantList *params)
{
    // With fewer values than columns only the leading columns are compared; with none the
    // condition is empty and `params` stays as it was.
    const int n = int(qMin(columns.size(), values.size()));
    if (n == 0)
        return QString();
    keysetParams(dialect, columns, values, params);
    auto op = [&](int i, bool orEqual) {
        const bool up = forward != columns[i].descending;
        return QString(up ? QLatin1String(">") : QLatin1String("<")) + (orEqual ? QLatin1String("=") : QLatin1String(""));
    };
    if (n == 1)
        return QStringLiteral("%1 %2 ?").arg(columns[0].expression, op(0, inclusive));
    if (keysetRowValue(dialect, columns, n)) {
        QStringList names, marks;
        for (int i = 0; i < n; ++i) {
            names << columns[i].expression;
            marks << QStringLiteral("?");
        }
        return QStringLiteral("(%1) %2 (%3)")
            .arg(names.join(QLatin1String(", ")), op(0, inclusive), marks.join(QLatin1String(", ")));
    }
    // Built from the innermost column outwards.
    QString inner = columns[n - 1].expression + QLatin1Char(' ') + op(n - 1, inclusive) + QLatin1String(" ?");
    // Only the innermost column carries `inclusive`, since the outer ones must differ strictly or
    // be equal. For a ascending and b descending, read forward and exclusive, the result is (a >=
    // ? AND (a > ? OR (a = ? AND (b < ?)))), bound as a, a, a, b.
    for (int i = n - 2; i >= 0; --i)
        inner = QStringLiteral("(%1 %2 ? OR (%1 = ? AND (%3)))").arg(columns[i].expression, op(i, false), inner);
    const QString lead = columns[0].expression + QLatin1Char(' ') + op(0, true) + QLatin1String(" ?");
    return QStringLiteral("(%1 AND %2)").arg(lead, inner);
}

void keysetParams(const Dialect &dialect, const QList<OrderColumn> &columns, const QVariantList &values, QVariantList *params)
{
    const int n = int(qMin(columns.size(), values.size()));
    forEachKeysetValue(dialect, columns, n, [&](int i) { *params << values[i]; });
}

QString orderBy(const QList<OrderColumn> &columns, bool forward)
{
    QStringList parts;
    for (const OrderColumn &c : columns)
        parts << c.expression + ((forward != c.descending) ? QLatin1String(" ASC") : QLatin1String(" DESC"));
    return parts.join(QLatin1String(", "));
}

} // namespace data::Internal
