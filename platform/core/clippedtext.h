#pragma once
// A text as the programs compare and show a field's value: its trailing white
// space (blanks, tabs, line ends) removed, its leading blanks kept.

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace core {

QString clipped(const QString &text);
// The value's text, clipped (a null value gives an empty text).
QString clipped(const QVariant &value);

} // namespace core
