#pragma once
// Krave's administrative procedures, by the names the menu starts them with:
// PromenaLozinke (password of the database login), ZZZErrorcode47 (schema
// conversion: the upgrade steps applied and pending), PreuzmiStariProgram
// (migration from the previous program generation) and UkloniOznakuIzvoda
// (clearing the exclude-from-extract mark).

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerAdminProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
