/*
 * Lays out the form's columns in one pass, adding each column's titles and rule to the header and
 * its field and matching rule to the detail. Both bands use the same left edge, so headings and
 * values stay aligned.
 */
#include "requestcolumns.h"

#include "platform/core/clippedtext.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/item.h"
#include "platform/report/valuescope.h"

#include <QtCore/QString>
#include <QtGui/QTextDocument>

#include <memory>

namespace goveda {

void addRequestColumns(report::Band &top, report::Band &detail, std::span<const RequestColumn> columns,
                       double titleY, double right, double titlePoints)
{
    using report::Item;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const RequestColumn &c = columns[i];
        top.add(Item::text(c.from + 1, titleY, QString::fromUtf8(c.title1)).points(titlePoints));
        if (c.title2)
            top.add(Item::text(c.from + 1, titleY + 4, QString::fromUtf8(c.title2)).points(titlePoints));
        // A column at 0 gets no rule in either band.
        if (c.from > 0) {
            top.add(Item::line(c.from, titleY - 1, c.from, titleY + 8));
            detail.add(Item::line(c.from, 0, c.from, 6));
        }
        const QString field = QString::fromLatin1(c.field);
        // Picture and points apply only to one-line values; wrapped ones ignore both.
        if (!c.wrapped) {
            detail.add(Item::field(c.from + 1, 1, field, QString::fromLatin1(c.picture)).points(c.points));
            continue;
        }
        // A wrapped cell ends at the next column: from 170 to 205 leaves a width of 33 after the
        // margins.
        const double to = i + 1 < columns.size() ? columns[i + 1].from : right;
        detail.add(Item::richText(c.from + 1, 0.1, to - c.from - 2, 5.8,
                                  [field](const report::ValueScope &scope) {
                                      // Plain text keeps characters such as "<" in a name from
                                      // being read as markup.
                                      auto doc = std::make_shared<QTextDocument>();
                                      doc->setPlainText(core::clipped(scope.value(field).toString()));
                                      return doc;
                                  })
                       .points(6));
    }
}

} // namespace goveda
