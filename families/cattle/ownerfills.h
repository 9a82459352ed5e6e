#pragma once
// The owners' origin list over the cattle register, and the print options
// the owner register's window keeps.

#include "common/owners/originlist.h"
#include "common/owners/owneroptions.h"

#include <QtCore/QtGlobal>

namespace common { class DateEntry; }

namespace common::cattle {

// The animal's cells as a view of GRLA names them: GRL:IDG, GRL:TETOVIR_GR,
// GRL:DATUM, GRL:RASA, GRL:KLASA, GRL:STATUS, GRL:OTAC.
common::OriginCells originCells();

// Keeps the options of the owner register's prints as its boxes show them,
// and the report date of `reportDate` as the program's (a text that is no
// date leaves the report date as it was).
void keepOwnerPrintOptions(const common::OwnerOptions &options, const common::DateEntry &reportDate);

} // namespace common::cattle
