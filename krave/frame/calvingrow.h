#pragma once
// What makes a row of `Promene` a calving: its calving date is set. The event
// table holds inseminations, treatments and other events as well, and an
// empty date is stored as 0 (the data layer never writes NULL), so "has a
// date" means "greater than 0". Every count of calvings in the program uses
// this one condition.

#include <QtCore/QString>

namespace krave {

// "<alias>.DATUM_T > 0" for the events table under `alias` in a statement.
inline QString calvingRowCondition(const QString &alias)
{
    return alias + QStringLiteral(".DATUM_T > 0");
}

} // namespace krave
