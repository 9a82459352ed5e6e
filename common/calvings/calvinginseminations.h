#pragma once
// The inseminations a calving form looks at when its insemination is empty:
// those of the cow from kInseminationFirstDay to kInseminationLastDay days
// before the calving (both included), read from the program's table "Osemen"
// (IDG, DATUM_O, BIK_OS, DATUM_K, NALAZ).

#include "calvingrules.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace data { class Session; }

namespace common {

// In the order the database gives them; none when the table cannot be opened or read.
QList<InseminationRecord> inseminationsBeforeCalving(data::Session &session, const QString &cow, qint32 calvingDay);

} // namespace common
