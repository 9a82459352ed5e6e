#pragma once
// The registrations of the breeders list's prints and XML file.

namespace ui { class ProcedureRegistry; }

namespace goveda::Internal {

void registerBreedersPrints(ui::ProcedureRegistry &registry);
void registerBreedersExport(ui::ProcedureRegistry &registry);

} // namespace goveda::Internal
