#pragma once
// Koze's e-reports: the periods' list, the period's form, the views of the
// rows sent, their prints and summaries, registered by name.

#include "families/flock/ereports/flocksummaries.h"

class QString;

namespace ui {
class ProcedureRegistry;
}
namespace common {
struct RegistryKeysDeclaration;
}
namespace flock::ereports {
struct OwnerSummary;
struct SentPrintTexts;
}

namespace koze {

// "BrowseEIZOOO", "UpdateZahtevOOO", the five views "VidiEIKP_O",
// "VidiEIKZ_O", "VidiEIReg_O", "VidiEISpar_O", "VidiEIIzl_O", the prints
// "Ispis_EI_KP", "IspisEI_Izlucena" and the summaries "Ispis_EI_KP_Spec",
// "Ispis_EI_KP_SpecDetaljan", "IspisEI_Izlucen_Spec"; the registry's goats
// "BrowseOvceGOO", "VidiOvcuGOO" and "PreuzmiKljuceve".
void registerEReportProcedures(ui::ProcedureRegistry &registry);

namespace ereports {

// The goats' headings in the prints of the rows sent, under the organisation's name.
flock::ereports::SentPrintTexts sentPrintTexts(const QString &organisation);

using OwnerSummaryKind = flock::ereports::FlockOwnerSummaryKind;
const flock::ereports::OwnerSummary &ownerSummary(OwnerSummaryKind kind);

void registerViews(ui::ProcedureRegistry &registry);
void registerPrints(ui::ProcedureRegistry &registry);
void registerSummaries(ui::ProcedureRegistry &registry);

// The registry's goats "BrowseOvceGOO" and "VidiOvcuGOO", and "PreuzmiKljuceve".
void registerRegistryGoats(ui::ProcedureRegistry &registry);
const common::RegistryKeysDeclaration &registryKeys();

} // namespace ereports

} // namespace koze
