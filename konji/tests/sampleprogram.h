#pragma once
// Rudiv as the whole-program tests open it: every part registered (with the
// program's profile), over a small organisation database (an assistant).

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace rudivtest {

void registerEverything(ui::ProcedureRegistry &registry);
bool addSampleRows(data::Session &session);

} // namespace rudivtest
