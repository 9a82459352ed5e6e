#pragma once
// The e-reports as the menu "e-Izveštaji" starts them.

namespace ui { class ProcedureRegistry; }

namespace krave {

// Registers EIIzlucena, EIKomisijski, EIRegistri and EILaktacije.
void registerEReportProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
