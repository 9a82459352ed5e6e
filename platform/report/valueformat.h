#pragma once
// Formats a value for paper by its display picture (@N, @D, @T, @S, @P):
// every field of a report goes through this one function, which hands the
// picture to core::Picture and gives the plain text where there is none.

#include "platform/core/picture.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace report {

// The value as the picture shows it (core::Picture::format, exactly the
// picture's width); without a picture, or with text that is not one, the
// value's plain text (numbers without trailing zeros).
QString formatValue(const QVariant &value, const QString &picture);

// A picture read once for the many values it formats (the layout's items):
// formats exactly as formatValue with the same picture text.
class ValueFormat
{
public:
    ValueFormat() = default;
    explicit ValueFormat(const QString &picture);
    QString operator()(const QVariant &value) const;

private:
    bool m_plain = true;
    core::Picture m_picture;
};

} // namespace report
