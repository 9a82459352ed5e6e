#pragma once
// The code-list procedures by group; procedures.cpp registers them all.

namespace ui { class ProcedureRegistry; }

namespace krave::Internal {

void registerRegionalOrganisations(ui::ProcedureRegistry &registry);
void registerBreeds(ui::ProcedureRegistry &registry);
void registerPlaces(ui::ProcedureRegistry &registry);
void registerOwnerCodeLists(ui::ProcedureRegistry &registry);

} // namespace krave::Internal
