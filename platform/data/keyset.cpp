#include "keyset.h"

#include "dialect.h"

namespace data::Internal {

QString keysetCondition(const Dialect &dialect, const QList<OrderColumn> &columns, const QVariantList &values,
                        bool forward, bool inclusive, QVariantList *params)
{
    const int n = int(qMin(columns.size(), values.size()));
    if (n == 0)
        return QString();
    auto op = [&](int i, bool orEqual) {
        const bool up = forward != columns[i].descending;
        return QString(up ? QLatin1String(">") : QLatin1String("<")) + (orEqual ? QLatin1String("=") : QLatin1String(""));
    };
    if (n == 1) {
        *params << values[0];
        return QStringLiteral("%1 %2 ?").arg(columns[0].expression, op(0, inclusive));
    }
    bool oneDirection = true;
    for (int i = 1; i < n; ++i)
        oneDirection = oneDirection && columns[i].descending == columns[0].descending;
    if (oneDirection && dialect.rowValueComparisons()) {
        QStringList names, marks;
        for (int i = 0; i < n; ++i) {
            names << columns[i].expression;
            marks << QStringLiteral("?");
            *params << values[i];
        }
        return QStringLiteral("(%1) %2 (%3)")
            .arg(names.join(QLatin1String(", ")), op(0, inclusive), marks.join(QLatin1String(", ")));
    }
    // Built from the innermost column outwards.
    QString inner = columns[n - 1].expression + QLatin1Char(' ') + op(n - 1, inclusive) + QLatin1String(" ?");
    QVariantList innerParams{values[n - 1]};
    for (int i = n - 2; i >= 0; --i) {
        const QString &c = columns[i].expression;
        inner = QStringLiteral("(%1 %2 ? OR (%1 = ? AND (%3)))").arg(c, op(i, false), inner);
        QVariantList p{values[i], values[i]};
        p += innerParams;
        innerParams = p;
    }
    QString lead = columns[0].expression + QLatin1Char(' ') + op(0, true) + QLatin1String(" ?");
    *params << values[0];
    *params += innerParams;
    return QStringLiteral("(%1 AND %2)").arg(lead, inner);
}

QString orderBy(const QList<OrderColumn> &columns, bool forward)
{
    QStringList parts;
    for (const OrderColumn &c : columns)
        parts << c.expression + ((forward != c.descending) ? QLatin1String(" ASC") : QLatin1String(" DESC"));
    return parts.join(QLatin1String(", "));
}

} // namespace data::Internal
