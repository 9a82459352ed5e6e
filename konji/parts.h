#pragma once
// Every procedure of Rudiv, registered by its name: what the program's menu,
// toolbar and lists start. The program and the tests over the whole program
// register the same set.

namespace ui { class ProcedureRegistry; }

namespace rudiv {

void registerParts(ui::ProcedureRegistry &registry);

} // namespace rudiv
