#pragma once
// Formats a value for paper by its display picture (@N, @D, @T, @S, @P):
// every field of a report goes through this one function, which hands the
// picture to core::Picture and gives the plain text where there is none.

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace report {

// The value as the picture shows it (core::Picture::format, exactly the
// picture's width); without a picture, or with text that is not one, the
// value's plain text (numbers without trailing zeros).
QString formatValue(const QVariant &value, const QString &picture);

} // namespace report
