#pragma once
// The encoders behind the bar-code items. Encoding lives in platform/exchange,
// a layer above this one, so the program installs it at start-up:
//
//     report::setCode39Encoder(&exchange::code39Modules);
//     report::setQrEncoder([](const QByteArray &d) { return toBitMatrix(exchange::qrMatrix(d)); });
//
// A report item with no encoder installed prints nothing in its place.

#include "platform/report/page.h"

#include <QtCore/QByteArray>

#include <functional>

namespace report {

// Code 39 of a text, as modules: '1' a bar module, '0' a space module, start
// and stop characters and the gaps between characters included.
using Code39Encoder = std::function<QString(const QString &text)>;
using QrEncoder = std::function<BitMatrix(const QByteArray &payload)>;

void setCode39Encoder(Code39Encoder encoder);
void setQrEncoder(QrEncoder encoder);
QString code39Modules(const QString &text);
BitMatrix qrMatrix(const QByteArray &payload);

} // namespace report
