#pragma once
// Registration of each code list's procedures (each defined wholly in its .cpp).

namespace ui { class ProcedureRegistry; }

namespace krave::Internal {

void registerBreeds(ui::ProcedureRegistry &registry);
void registerCullingReasons(ui::ProcedureRegistry &registry);
void registerRegionalOrganisations(ui::ProcedureRegistry &registry);
void registerPlaces(ui::ProcedureRegistry &registry);
void registerPlacesReport(ui::ProcedureRegistry &registry);
void registerContracts(ui::ProcedureRegistry &registry);

} // namespace krave::Internal
