#pragma once
// Koze as the whole-program tests open it: every part registered (with the
// program's profile), over a small organisation database (an assistant and
// the organisation's central row).

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace kozetest {

void registerEverything(ui::ProcedureRegistry &registry);
bool addSampleRows(data::Session &session);

} // namespace kozetest
