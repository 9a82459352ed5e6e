#pragma once

namespace ui { class ProcedureRegistry; }

namespace krave {

// The extract orders and their windows and prints.
void registerExtractProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
