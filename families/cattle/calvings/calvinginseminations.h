#pragma once
// The services a birth's form looks at when its own is empty: those of the
// dam within the program's service window before the birth (both ends
// included), read from the program's services table by its roles
// (CalvingTables::Services: the dam, the day, the sire, the check day, the
// finding and the window).

#include "common/calvings/calvingrules.h"
#include "common/calvings/calvingtables.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace data {
class Result;
class Session;
} // namespace data

namespace cattle {

// In the order the database gives them; none when a role is not filled or the
// table cannot be opened or read, and then `read` (when given) holds why.
QList<common::InseminationRecord> inseminationsBeforeCalving(data::Session &session, const common::CalvingTables::Services &services,
                                                     const QString &cow, qint32 calvingDay,
                                                     data::Result *read = nullptr);

} // namespace cattle
