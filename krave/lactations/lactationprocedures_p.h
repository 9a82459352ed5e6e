#pragma once
// The registration of each group of the lactations' procedures (not for other parts).

namespace ui { class ProcedureRegistry; }

namespace krave::Internal {

void registerFactorTables(ui::ProcedureRegistry &registry);
void registerTestDayForm(ui::ProcedureRegistry &registry);
void registerTestDayLists(ui::ProcedureRegistry &registry);
void registerClosedBatches(ui::ProcedureRegistry &registry);
void registerInProgress(ui::ProcedureRegistry &registry);
void registerEntryOrders(ui::ProcedureRegistry &registry);
void registerClosedLists(ui::ProcedureRegistry &registry);
void registerClosedForms(ui::ProcedureRegistry &registry);
void registerClosedPrints(ui::ProcedureRegistry &registry);
void registerMilkYield(ui::ProcedureRegistry &registry);
void registerBreeders(ui::ProcedureRegistry &registry);
void registerTextExport(ui::ProcedureRegistry &registry);
void registerProductionSheet(ui::ProcedureRegistry &registry);
void registerSheetPdfRun(ui::ProcedureRegistry &registry);
void registerRecordCard(ui::ProcedureRegistry &registry);
void registerReviewParameters(ui::ProcedureRegistry &registry);

} // namespace krave::Internal
