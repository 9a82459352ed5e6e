#pragma once
// Every procedure of Torvik, registered in one place for the program and for
// the tests over the whole program.

namespace ui { class ProcedureRegistry; }

namespace torvik {

void registerTorvikProcedures(ui::ProcedureRegistry &registry);

} // namespace torvik
