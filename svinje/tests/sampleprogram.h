#pragma once
// Svinje as the whole-program tests open it: every part registered (with the
// program's profile), over a small organisation database (a settings row of
// the user's own and a register book).

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace svinjetest {

void registerEverything(ui::ProcedureRegistry &registry);
bool addSampleRows(data::Session &session);

} // namespace svinjetest
