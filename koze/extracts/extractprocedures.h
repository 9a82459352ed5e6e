#pragma once
// Koze's herd-book extracts: the orders, their owner lines, the goats of an owner's
// extract or supplement, and the clearing of the supplement marks.

namespace ui { class ProcedureRegistry; }

namespace koze {

void registerExtractProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
