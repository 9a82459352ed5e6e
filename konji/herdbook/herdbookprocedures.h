#pragma once

namespace ui { class ProcedureRegistry; }

namespace rudiv {

// The herd-book and DNA-test requests with their prints.
void registerHerdBookProcedures(ui::ProcedureRegistry &registry);

} // namespace rudiv
