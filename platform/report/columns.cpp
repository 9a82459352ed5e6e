/*
 * Turns column declarations into pairs of items at the same x, a title in one band and a field in
 * another, and can first work out each x from the widths.
 */
#include "platform/report/columns.h"

namespace report {

void addColumns(Band &titles, double titleY, Band &detail, double detailY, const QList<Column> &columns)
{
    for (const Column &c : columns) {
        QString p = c.picture.trimmed();
        if (p.startsWith(QLatin1Char('@')))
            p.remove(0, 1);
        // The "@" is optional and case does not matter: "@N7" and "n7" both count as numbers,
        // "@D5" does not.
        const bool number = p.startsWith(QLatin1Char('n'), Qt::CaseInsensitive);
        const Align align = c.align.value_or(number ? Align::Right : Align::Left);
        titles.add(Item::text(c.x, titleY, c.title).width(c.width).align(align).font(c.font).bold(true));
        detail.add(Item::field(c.x, detailY, c.field, c.picture).width(c.width).align(align).font(c.font));
    }
}

QList<Column> sideBySide(QList<Column> columns, double gap, double x)
{
    for (int i = 0; i < columns.size(); ++i) {
        // With widths 10, 20 and 5, a gap of 2 and no title on the third column, x runs 0, 12, 32.
        if (i > 0)
            x += columns.at(i - 1).width + (columns.at(i).title.isEmpty() ? 0 : gap);
        columns[i].x = x;
    }
    return columns;
}

} // namespace report
