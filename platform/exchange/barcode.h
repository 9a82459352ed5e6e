#pragma once
// Bar codes as module patterns that a renderer draws as vector bars or
// squares, so no bar-code font is needed: Code 39 for labels and work sheets,
// QR for payment slips.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace exchange {

// The Code 39 symbol of `text` with its start and stop characters, as one
// character per module from left to right: '1' a bar module, '0' a space
// module. A narrow element is one module, a wide one three, and one narrow
// space separates the characters; the quiet zone is the renderer's.
// Lower-case letters are taken as upper case. Returns an empty text when the
// text holds a character Code 39 cannot carry (anything but 0-9, A-Z, blank
// and - . $ / + %), so that no wrong symbol is ever printed.
QString code39Modules(const QString &text);

// The error correction level of a QR symbol.
enum class QrErrorCorrection { Low, Medium, Quartile, High };

// The QR symbol of `payload` (8-bit bytes, smallest version that holds them)
// as rows of modules, true for dark; square, without the quiet zone. Empty
// when the payload is too long for any version.
QList<QList<bool>> qrMatrix(const QByteArray &payload,
                            QrErrorCorrection level = QrErrorCorrection::Medium);

} // namespace exchange
