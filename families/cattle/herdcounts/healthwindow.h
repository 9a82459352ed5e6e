#pragma once
// The window "PREGLED ZDRAVSTVENOG STANJA" (`PregledZdrStanja`) over the
// treatments, animals, owners and places the program's tables name: the
// treatments of the period, breed and regional organisation chosen in
// `UnosPeriodaIns`, and "&ISPIS" (IspisZdrStanja) narrowed by the list's query.
// Tables that leave a role empty are refused when the window opens, with the
// role logged (a program's fault: its tests check its tables).

#include <QtCore/QString>

#include "platform/ui/procedure.h"

namespace data { class Result; }
namespace ui { class ProcedureRegistry; }

namespace cattle::herdcounts {

struct HealthTables;

// What "&ISPIS" tells, in Serbian with the engine's words, when the name of
// the office that heads the print does not read (nothing is printed then).
QString healthOfficeUnread(const data::Result &failed);

// Opens the window over `tables` for `call` (what the registered procedure runs).
ui::ResponseCode openHealthReview(const ui::ProcedureCall &call, const HealthTables &tables);

void registerHealthReview(ui::ProcedureRegistry &registry, const HealthTables &tables);

} // namespace cattle::herdcounts
