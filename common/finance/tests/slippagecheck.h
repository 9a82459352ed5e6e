#pragma once
// What stands wrongly on a page that carries an invoice's payment slip, as a
// reader holding the paper would find it: the page's own layout faults (a
// text into another or off the sheet), no slip frame of 194 x 87 mm at 6 mm
// from the left and 200 mm from the top, or a text of the slip whose letters
// cross the frame's line.

#include "common/finance/slipprint.h"
#include "platform/report/page.h"
#include "platform/report/pagecheck.h"

#include <QtCore/QStringList>

namespace financetest {

inline QStringList slipPageFaults(const report::Page &page)
{
    QStringList faults = report::layoutFaults(page);
    QRectF frame;
    for (const report::PlacedItem &item : page.items)
        if (item.kind == report::PlacedItem::Kind::Box && qAbs(item.rect.top() - 200) < 0.01 && qAbs(item.rect.left() - 6) < 0.01)
            frame = item.rect;
    if (frame.isNull())
        return faults << QStringLiteral("no slip frame at (6, 200)");
    if (qAbs(frame.width() - common::kInvoiceSlipWidth) > 0.01 || qAbs(frame.height() - common::kInvoiceSlipHeight) > 0.01)
        faults << QStringLiteral("slip frame %1 x %2 mm").arg(frame.width()).arg(frame.height());
    for (const report::PlacedItem &item : page.items) {
        if (item.kind != report::PlacedItem::Kind::Text || item.rect.top() < frame.top())
            continue;
        const QRectF ink = report::inkOf(item);
        if (!ink.isEmpty() && !frame.contains(ink))
            faults << QStringLiteral("\"%1\" crosses the slip's frame").arg(item.text.trimmed());
    }
    return faults;
}

} // namespace financetest
