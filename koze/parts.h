#pragma once
// Every procedure of Koze, registered by its name: what the program's menu,
// toolbar and lists start. The program and the tests over the whole program
// register the same set; a menu item whose procedure is not registered says
// that it has not been defined.

namespace ui { class ProcedureRegistry; }

namespace koze {

void registerParts(ui::ProcedureRegistry &registry);

} // namespace koze
