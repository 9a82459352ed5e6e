#pragma once
// Krave's administrative procedures, by the names the menu starts them with:
// PromenaLozinke (password of the database login), ZZZErrorcode47 (schema
// conversion: the upgrade steps applied and pending), PreuzmiStariProgram
// (migration from the previous program generation) and UkloniOznakuIzvoda
// (clearing the exclude-from-extract mark).

namespace common { struct Profile; }
namespace ui { class ProcedureRegistry; }

namespace krave {

void registerAdminProcedures(ui::ProcedureRegistry &registry);

// Adds to Krave's profile what its administration declares: the schema steps
// with their trigger (the start runs the pending ones) and the old-file
// migration. Its main adds them, as the steps live above the frame.
void addAdministration(common::Profile &profile);

} // namespace krave
