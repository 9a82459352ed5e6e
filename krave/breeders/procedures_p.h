#pragma once
// The registrations of the breeders list's sources.

namespace ui { class ProcedureRegistry; }

namespace krave::Internal {

void registerBreedersExport(ui::ProcedureRegistry &registry);
void registerBreedersPrints(ui::ProcedureRegistry &registry);
void registerTable1Procedures(ui::ProcedureRegistry &registry);

} // namespace krave::Internal
