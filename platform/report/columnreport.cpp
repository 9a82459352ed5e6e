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

QList<Item> dateTimeFooter(qint32 today, QTime now, double numberX)
{
    return {Item::text(0, 2, QStringLiteral("Date:")),
            Item::text(12, 2, core::Picture::cached(QStringLiteral("@d6.")).format(today)),
            Item::text(40, 2, QStringLiteral("Time:")),
            Item::text(52, 2, now.toString(QStringLiteral("HH:mm"))),
            Item::pageNumber(numberX, 2)};
}

namespace {

bool isNumberPicture(const QString &picture)
{
    const QString p = picture.trimmed();
    return p.startsWith(QLatin1String("@n"), Qt::CaseInsensitive);
}

} // namespace

ReportDefinition ColumnReport::definition() const
{
    ReportDefinition def(name);
    def.page.orientation = orientation;
    def.page.margins = margins;
    Band &head = def.addBand(Band::pageHeader(headerHeight));
    head.items = header;
    Band &detail = def.addBand(Band::detail(detailHeight));
    for (const Column &c : columns) {
        const QStringList lines = c.title.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines.at(i).isEmpty())
                head.add(Item::text(c.x, titleY + i * titleLineHeight, lines.at(i)).font(titleFont));
        }
        Item field = Item::field(c.x, detailY, c.field, c.picture).font(c.font);
        if (c.width > 0)
            field.width(c.width).align(c.align.value_or(isNumberPicture(c.picture) ? Align::Right : Align::Left));
        else if (c.align)
            field.align(*c.align);
        detail.add(std::move(field));
    }
    if (!countText.isEmpty()) {
        def.addBand(Band::reportFooter(8))
            .add(Item::text(0, 2, countText))
            .add(Item::total(countX, 2, TotalKind::Count, QString(), countPicture));
    }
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
    const ReportOrder *chosen = &orders.first();
    for (const ReportOrder &o : orders) {
        if (o.name.compare(wanted, Qt::CaseInsensitive) == 0) {
            chosen = &o;
            break;
        }
    }
    if (chosen->key >= 0)
        view.orderByKey(chosen->key);
    else
        view.orderBy(chosen->columns);
}

} // namespace report
