/*
 * Turns a form's declaration into a report definition with one detail band as high as the form, so
 * every item keeps the form's own millimetre coordinates. Items are added in the order boxes,
 * lines, texts, values, cover, and a page number gets a footer band of its own.
 */
#include "drawnform.h"

#include "platform/report/columnreport.h"

namespace common {

using report::Band;
using report::Item;

report::ReportDefinition drawnFormDefinition(const DrawnForm &form)
{
    report::ReportDefinition def(form.name);
    def.title = form.title;
    def.page.margins = form.margins;
    // One row, one page: the form and its values in the row's band.
    Band &page = def.addBand(Band::detail(form.height));
    for (const QRectF &b : form.boxes)
        page.add(Item::box(b.x(), b.y(), b.width(), b.height()));
    for (const QLineF &l : form.lines)
        page.add(Item::line(l.x1(), l.y1(), l.x2(), l.y2()));
    for (const FormText &t : form.texts) {
        Item item = Item::text(t.x, t.y, t.text).points(t.points).bold(t.bold);
        // Without a width the item stays unsized and a given height is ignored; width 50 with
        // height 0 gives 50 x 4 mm.
        if (t.width > 0)
            item.size(t.width, t.height > 0 ? t.height : 4);
        page.add(std::move(item));
    }
    for (const FormValue &v : form.values) {
        Item item = Item::field(v.x, v.y, v.field, v.picture).points(v.points).family(v.family);
        if (v.width > 0)
            item.size(v.width, v.height > 0 ? v.height : 4);
        if (v.grey)
            item.color(Qt::gray);
        page.add(std::move(item));
    }
    // Added after the texts and values so that the white fill covers them too.
    if (!form.cover.isEmpty())
        page.add(Item::box(form.cover.x(), form.cover.y(), form.cover.width(), form.cover.height(), 0).filled(Qt::white));
    if (form.pageNumber) {
        Band &footer = def.addBand(Band::pageFooter(6));
        for (const Item &i : report::pageNumberFooter(QStringLiteral("Strana")))
            footer.add(i);
    }
    return def;
}

} // namespace common
