#pragma once
// Goveda's administration: the assistants' rights PravaAsistenata with
// UpdatePrava (the shell's; the rights are kept as data: the program has no
// login), the password change of the database login PromenaLozinke, the
// schema steps ZZZErrorcode47 ("ERRORCODE 47"), the take-over from the
// previous program generation PreuzmiStariProgram, the remote help
// PomocNaDaljinu, and the prints that are not defined: IspisAsist, RListDM
// and RListM.

namespace common { struct Profile; }
namespace ui { class ProcedureRegistry; }

namespace goveda {

void registerAdministration(ui::ProcedureRegistry &registry);

// What the profile carries: the schema steps, run at the start when the
// organisation's database is older, and the take-over's files and rules.
void addAdministration(common::Profile &profile);

} // namespace goveda
