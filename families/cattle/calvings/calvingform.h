#pragma once
// What the programs' birth forms do alike to their birth row, over the
// program's birth and animal buffers by the roles of CalvingTables.

#include "families/cattle/calvings/calvinginseminations.h"
#include "common/calvings/calvingtables.h"

#include <QtCore/QString>

namespace data {
class Session;
class TableAccess;
} // namespace data

namespace cattle {

// The text without its trailing blanks.
inline QString calvingFormText(const QString &text)
{
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

// A new birth of the dam in `dam`'s buffer: her identifier, the program's
// values of a new row (Krave's: the order "TELE", a normal course "N", a
// female calf alive "Ž"), the parity after her last and her breed.
void primeNewCalving(data::TableAccess &birth, const data::TableAccess &dam, const common::CalvingTables &tables);

// A dated birth with no service day takes it from the services before it
// (inseminationFill: the latest's day, and the earliest's check day and sire
// where the row has none); true when the row changed. When the services
// cannot be read nothing is filled and `read` (when given) holds why.
bool fillEmptyInsemination(data::Session &session, const common::CalvingTables &tables, data::TableAccess &birth,
                           data::Result *read = nullptr);

} // namespace cattle
