#pragma once
// The window "PREGLED ZDRAVSTVENOG STANJA" (`PregledZdrStanja`) over the
// treatments, animals, owners and places the program's tables name: the
// treatments of the period, breed and regional organisation chosen in
// `UnosPeriodaIns`, and "&ISPIS" (IspisZdrStanja) narrowed by the list's query.
// Tables that leave a role empty are refused when the window opens, with the
// role logged (a program's fault: its tests check its tables).

namespace ui { class ProcedureRegistry; }

namespace cattle::herdcounts {

struct HealthTables;

void registerHealthReview(ui::ProcedureRegistry &registry, const HealthTables &tables);

} // namespace cattle::herdcounts
