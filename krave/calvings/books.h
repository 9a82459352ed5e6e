#pragma once
// The register books (BrowseKnjige, the program's book picker, and UpdateKnjige).

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerBooks(ui::ProcedureRegistry &registry);

} // namespace krave
