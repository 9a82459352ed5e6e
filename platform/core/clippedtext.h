#pragma once
// A text as the programs compare and show a field's value: its trailing white
// space (blanks, tabs, line ends) removed, its leading blanks kept.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace core {

QString clipped(const QString &text);
// The value's text, clipped (a null value gives an empty text).
QString clipped(const QVariant &value);

// The parts that hold a text, each after its separator (`separators[i]`
// stands before `parts[i + 1]`): an empty part drops out with the separator
// before it, so a printed line with a part missing shows no lone comma.
QString joinedPresent(const QStringList &parts, const QStringList &separators);

} // namespace core
