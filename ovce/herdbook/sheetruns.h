#pragma once
// The pedigree sheets of a herd-book request's sheep, one PDF file (or one
// printout) a sheep: IzborOvce4HB over every line of the request in the
// buffer, IzborOvce4HB_V over the lines of the owner line in the buffer. The
// list's query handed to the run lets a sheep through when it gives "1" or
// nothing.

namespace ui { class ProcedureRegistry; }

namespace ovce::herdbook {

void registerSheetRuns(ui::ProcedureRegistry &registry);

} // namespace ovce::herdbook
