#pragma once
// Goveda as the whole-program tests open it: every part registered (with the
// program's profile), over a small organisation database (a place, two owners,
// a breed, a bull, three animals and the e-report periods).

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace govedatest {

void registerEverything(ui::ProcedureRegistry &registry);
bool addSampleRows(data::Session &session);

} // namespace govedatest
