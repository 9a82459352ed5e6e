#pragma once
// Program versions such as "3.1.29", compared component by component as
// numbers, so 3.1.100 is newer than 3.1.29 and 3.1 equals 3.1.0. A component
// that is not a number compares as text after the numbers.

#include <QtCore/QString>

namespace common {

// Negative when `a` is older than `b`, 0 when they are the same version,
// positive when `a` is newer.
int compareVersions(const QString &a, const QString &b);

} // namespace common
