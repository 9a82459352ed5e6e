#pragma once

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

// The request periods' list "BrowseEIZOOO" and its form "UpdateZahtevOOO".
void registerEReportProcedures(ui::ProcedureRegistry &registry);

// The views of a period's rows sent: "VidiEIKP_O", "VidiEIReg_O", "VidiEIKZ_O",
// "VidiEIIzl_O", "VidiEISpar_O" (part of registerEReportProcedures).
void registerEReportViews(ui::ProcedureRegistry &registry);
// The prints of the rows sent: "Ispis_EI_KP", "IspisEI_reg", "IspisEI_Izlucena" (part of registerEReportProcedures).
void registerEReportPrints(ui::ProcedureRegistry &registry);

} // namespace ovce
