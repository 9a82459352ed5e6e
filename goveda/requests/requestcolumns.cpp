#include "requestcolumns.h"

#include "platform/report/reportdefinition.h"
#include "platform/report/item.h"

#include <QtCore/QString>

namespace goveda {

void addRequestColumns(report::Band &top, report::Band &detail, std::span<const RequestColumn> columns,
                       double titleY)
{
    using report::Item;
    for (const RequestColumn &c : columns) {
        top.add(Item::text(c.from + 1, titleY, QString::fromUtf8(c.title1)));
        if (c.title2)
            top.add(Item::text(c.from + 1, titleY + 4, QString::fromUtf8(c.title2)));
        if (c.from > 0) {
            top.add(Item::line(c.from, titleY - 1, c.from, titleY + 8));
            detail.add(Item::line(c.from, 0, c.from, 6));
        }
        detail.add(Item::field(c.from + 1, 1, QString::fromLatin1(c.field), QString::fromLatin1(c.picture)));
    }
}

} // namespace goveda
