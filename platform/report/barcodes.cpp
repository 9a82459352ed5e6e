/*
 * Keeps the installed encoders in function-local statics, so a setter called while other globals
 * are still being constructed finds its slot ready; an empty slot yields an empty result.
 */
#include "platform/report/barcodes.h"

namespace report {
namespace {

Code39Encoder &code39()
{
    static Code39Encoder encoder;
    return encoder;
}

QrEncoder &qr()
{
    static QrEncoder encoder;
    return encoder;
}

} // namespace

void setCode39Encoder(Code39Encoder encoder) { code39() = std::move(encoder); }
void setQrEncoder(QrEncoder encoder) { qr() = std::move(encoder); }

QString code39Modules(const QString &text)
{
    return code39() ? code39()(text) : QString();
}

BitMatrix qrMatrix(const QByteArray &payload)
{
    return qr() ? qr()(payload) : BitMatrix{};
}

} // namespace report
