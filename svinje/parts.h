#pragma once
// Every procedure of Svinje, registered by its name: what the program's menu,
// toolbar and lists start. The program and the tests over the whole program
// register the same set.

namespace ui { class ProcedureRegistry; }

namespace svinje {

void registerParts(ui::ProcedureRegistry &registry);

} // namespace svinje
