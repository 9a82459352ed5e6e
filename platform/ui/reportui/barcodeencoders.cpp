/*
 * Hands the report code two functions that call the exchange encoders, so its bar-code items can
 * be drawn once this has run.
 */
#include "platform/ui/reportui/barcodeencoders.h"

#include "platform/exchange/barcode.h"
#include "platform/report/barcodes.h"

namespace reportui {

void installBarcodeEncoders()
{
    report::setCode39Encoder([](const QString &text) { return exchange::code39Modules(text); });
    report::setQrEncoder([](const QByteArray &payload) {
        const QList<QList<bool>> rows = exchange::qrMatrix(payload);
        report::BitMatrix m;
        m.size = int(rows.size());
        // Rows are laid end to end: in a square of 21, row 2, column 3 lands at index 45.
        for (const QList<bool> &row : rows)
            for (const bool dark : row)
                m.modules.push_back(dark);
        return m;
    });
}

} // namespace reportui
