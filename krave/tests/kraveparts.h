#pragma once
// Every part of Krave, registered as the program's main registers them.

namespace ui { class ProcedureRegistry; }

namespace kravetest {

void registerEverything(ui::ProcedureRegistry &registry);

} // namespace kravetest
