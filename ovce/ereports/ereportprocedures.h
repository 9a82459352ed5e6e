#pragma once

#include "families/flock/ereports/flocksummaries.h"

namespace ui {
class ProcedureRegistry;
}
namespace flock::ereports {
struct BreedSummary;
struct OwnerSummary;
struct SentPrintTexts;
}
class QString;

namespace ovce {

// The request periods' list "BrowseEIZOOO" and its form "UpdateZahtevOOO".
void registerEReportProcedures(ui::ProcedureRegistry &registry);

// The views of a period's rows sent: "VidiEIKP_O", "VidiEIReg_O", "VidiEIKZ_O",
// "VidiEIIzl_O", "VidiEISpar_O" (part of registerEReportProcedures).
void registerEReportViews(ui::ProcedureRegistry &registry);
// The prints of the rows sent: "Ispis_EI_KP", "IspisEI_reg", "IspisEI_Izlucena" (part of registerEReportProcedures).
void registerEReportPrints(ui::ProcedureRegistry &registry);
// The summaries of the rows sent: "Ispis_EI_KP_Spec", "Ispis_EI_KP_SpecDetaljan",
// "IspisEI_Izlucen_Spec" per owner and "IspisEI_reg_spec" per breed (part of
// registerEReportProcedures).
void registerEReportSummaries(ui::ProcedureRegistry &registry);

// The headings of the sheep in the prints of the rows sent, under the organisation's name.
flock::ereports::SentPrintTexts sentPrintTexts(const QString &organisation);

using OwnerSummaryKind = flock::ereports::FlockOwnerSummaryKind;
const flock::ereports::OwnerSummary &ownerSummary(OwnerSummaryKind kind);
const flock::ereports::BreedSummary &lambingRegisterSummary();

} // namespace ovce
