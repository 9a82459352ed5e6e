/*
 * Builds a report item that parses a field's RTF into a new QTextDocument whenever its callback is
 * asked for the content.
 */
#include "platform/ui/reportui/rtfitem.h"

#include "platform/exchange/rtfreader.h"
#include "platform/report/valuescope.h"

#include <QtGui/QTextDocument>

namespace reportui {

report::Item rtfItem(double x, double y, double w, double h, const QString &field)
{
    return report::Item::richText(x, y, w, h, [field](const report::ValueScope &scope) {
        auto doc = std::make_shared<QTextDocument>();
        const QVariant value = scope.value(field);
        // Bytes pass unchanged; other values become Latin-1 text, where characters outside that
        // set are lost.
        exchange::RtfReader::read(value.typeId() == QMetaType::QByteArray ? value.toByteArray()
                                                                          : value.toString().toLatin1(),
                                  doc.get());
        return doc;
    });
}

} // namespace reportui
