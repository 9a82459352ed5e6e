#pragma once
// Registers the procedures of Krave's breeders list by their menu names.

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerBreedersProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
