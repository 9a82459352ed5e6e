/*
 * Builds a report definition from a list of columns: definition() turns each one into title lines
 * in the page header, a field in the detail band and, if requested, a total in the report footer,
 * all at the column's x. Rule positions are computed once and shared by header and rows, so the
 * vertical lines meet. applyOrder() works apart from this, sorting the view by one of the names
 * that orderNames() lists. The footer helpers only return items, for the caller to place in a
 * band.
 */
#include "platform/report/columnreport.h"

#include "platform/core/picture.h"

namespace report {

Item titleText(double x, double y, const QString &text)
{
    return Item::text(x, y, text).points(12).bold();
}

QList<Item> pageNumberFooter(const QString &label, double numberX, const QString &picture)
{
    QList<Item> items;
    if (!label.isEmpty())
        items.append(Item::text(0, 2, label));
    items.append(Item::pageNumber(numberX, 2, picture));
    return items;
}

namespace {

QList<Item> stampedFooter(const QString &day, const QString &time, double numberX, const QString &picture,
                          double timeX = 40)
{
    return {Item::text(0, 2, QStringLiteral("Date:")), Item::text(12, 2, day), Item::text(timeX, 2, QStringLiteral("Time:")),
            Item::text(timeX + 12, 2, time), Item::pageNumber(numberX, 2, picture)};
}

} // namespace

QList<Item> dateTimeFooter(qint32 today, QTime now, double numberX, const QString &picture)
{
    return stampedFooter(core::Picture::cached(QStringLiteral("@d6.")).format(today), now.toString(QStringLiteral("HH:mm")),
                         numberX, picture);
}

QList<Item> shortDateTimeFooter(qint32 today, QTime now, double numberX, const QString &picture)
{
    return stampedFooter(core::Picture::cached(QStringLiteral("@D17")).format(today),
                         core::Picture::cached(QStringLiteral("@T7")).format(QVariant(now)), numberX, picture);
}

// The date starts at 12 and so reaches about 67; the time label therefore moves from 40 to 72, and
// the time itself from 52 to 84.
QList<Item> longDateTimeFooter(qint32 today, QTime now, double numberX, const QString &picture)
{
    // A long date ("ponedeljak, 29. septembar 2025.") takes about 55 mm.
    return stampedFooter(core::Picture::cached(QStringLiteral("@D18")).format(today), now.toString(QStringLiteral("HH:mm")),
                         numberX, picture, 72);
}

namespace {

bool isNumberPicture(const QString &picture)
{
    // Blanks around the picture and the case of the letter don't matter: " @N8" counts as a
    // number.
    const QString p = picture.trimmed();
    return p.startsWith(QLatin1String("@n"), Qt::CaseInsensitive);
}

// The column's field, or its total, in the column's width and alignment.
Item placedInColumn(Item item, const Column &c)
{
    // An explicit alignment wins; otherwise number pictures go right and the rest left. The
    // column's own picture decides this even for a total printed with a different totalPicture, so
    // both line up. Without a width only an explicit alignment is applied.
    if (c.width > 0)
        item.width(c.width).align(c.align.value_or(isNumberPicture(c.picture) ? Align::Right : Align::Left));
    else if (c.align)
        item.align(*c.align);
    return item;
}

// Where `rules` draws a line between the columns, from left to right.
QList<double> ruleXs(const ColumnRules &rules, const QList<Column> &columns)
{
    // With columns at 0, 20 and 50, gap 1, width 80, `first` off and `last` on, the lines fall at
    // 19, 49 and 80. A column with an empty title gets no line before it.
    QList<double> xs;
    for (int i = 0; i < columns.size(); ++i) {
        if ((i > 0 || rules.first) && !columns.at(i).title.isEmpty())
            xs.append(std::max(0.0, columns.at(i).x - rules.gap));   // the lines across start at 0
    }
    if (rules.last)
        xs.append(rules.width);
    return xs;
}

} // namespace

ReportDefinition ColumnReport::definition() const
{
    ReportDefinition def(name);
    def.title = title;
    def.page.orientation = orientation;
    def.page.margins = margins;
    Band &head = def.addBand(Band::pageHeader(headerHeight));
    head.items = header;
    Band &detail = def.addBand(Band::detail(detailHeight));
    const QList<double> rulesAt = ruleXs(rules, columns);
    for (double y : rules.headerLines)
        head.add(Item::line(0, y, rules.width, y, rules.pen));
    // Equal or reversed limits switch the vertical header lines off.
    if (rules.headerBottom > rules.headerTop) {
        for (double x : rulesAt)
            head.add(Item::line(x, rules.headerTop, x, rules.headerBottom, rules.pen));
    }
    for (const Column &c : columns) {
        const QStringList lines = c.title.split(QLatin1Char('\n'));
        // An empty title line prints nothing but still takes its height: in "A\n\nB" the B stands
        // two line heights below the A.
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).isEmpty())
                continue;
            Item title = Item::text(c.x, titleY + i * titleLineHeight, lines.at(i)).font(c.titleFont.value_or(titleFont));
            if (c.titleAlign)
                title.width(c.width).align(*c.titleAlign);
            head.add(std::move(title));
        }
        detail.add(placedInColumn(Item::field(c.x, detailY, c.field, c.picture).font(c.font), c));
    }
    if (rules.rows) {
        // Each line spans the full detail height, so the pieces of consecutive rows join.
        for (double x : rulesAt)
            detail.add(Item::line(x, 0, x, detailHeight, rules.pen));
    }
    for (double y : rules.rowLines)
        detail.add(Item::line(0, y, rules.width, y, rules.pen));

    QList<Item> closed;
    if (!countText.isEmpty())
        closed << Item::text(0, 2, countText) << Item::total(countX, 2, TotalKind::Count, QString(), countPicture);
    closed << closing;
    for (const Column &c : columns) {
        if (c.total) {
            const QString picture = c.totalPicture.isEmpty() ? c.picture : c.totalPicture;
            closed << placedInColumn(Item::total(c.x, totalY, *c.total, c.field, picture).font(c.font), c);
        }
    }
    // The closing band exists only when a count, a closing item or a total needs it.
    if (!closed.isEmpty())
        def.addBand(Band::reportFooter(closingHeight)).items = closed;
    if (!footer.isEmpty())
        def.addBand(Band::pageFooter(footerHeight)).items = footer;
    return def;
}

QStringList ColumnReport::orderNames() const
{
    QStringList names;
    for (const ReportOrder &o : orders)
        names.append(o.name);
    return names;
}

void ColumnReport::applyOrder(data::View &view, const QString &orderName) const
{
    if (orders.isEmpty())
        return;
    const QString wanted = orderName.trimmed();
    // A blank or unknown name falls back to the first order; with no orders at all the view keeps
    // the order it has.
    const ReportOrder *chosen = &orders.first();
    for (const ReportOrder &o : orders) {
        if (o.name.compare(wanted, Qt::CaseInsensitive) == 0) {
            chosen = &o;
            break;
        }
    }
    // A negative key means that the order is given by its columns instead.
    if (chosen->key >= 0)
        view.orderByKey(chosen->key);
    else
        view.orderBy(chosen->columns);
}

} // namespace report
