#pragma once
// Formats a value for paper by its display picture (@N, @D, @T, @S, @P).
// Every field of a report is formatted through this one function, so that the
// platform's picture module can take its place in one spot when it lands.

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace report {

// The value as the picture shows it, exactly the picture's width; without a
// picture, the value's plain text (numbers without trailing zeros).
QString formatValue(const QVariant &value, const QString &picture);

} // namespace report
