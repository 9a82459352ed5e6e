#pragma once
// The window "PREGLED ZDRAVSTVENOG STANJA" (`PregledZdrStanja`) over the
// dictionary's LECENJE, GRLA, VLASNICI and MESTA: the treatments of the
// period, breed and regional organisation chosen in `UnosPeriodaIns`, and
// "&ISPIS" (IspisZdrStanja) narrowed by the list's query.

namespace ui { class ProcedureRegistry; }

namespace common::herdcounts {

void registerHealthReview(ui::ProcedureRegistry &registry);

} // namespace common::herdcounts
