#pragma once
// The code-list procedures by group; codelistregistration.cpp registers them all.

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace krave::Internal {

void registerRegionalOrganisations(ui::ProcedureRegistry &registry);
void registerBreeds(ui::ProcedureRegistry &registry);
void registerPlaces(ui::ProcedureRegistry &registry);
void registerOwnerCodeLists(ui::ProcedureRegistry &registry);

// Names the work tables that the code lists' tables relate to, so that their
// relation managers can open them (places: herd-book requests; regional
// organisations: the yearly report rows).
void nameWorkTables(data::Session &session);

} // namespace krave::Internal
