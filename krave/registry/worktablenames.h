#pragma once
// Opening the animal table's relations opens the work tables related to it:
// those whose run-time name is not set yet get a temporary table of the
// session, so a form can write GRLA through its relation manager.

namespace data { class Session; }

namespace krave {

void nameUnsetWorkTables(data::Session &session);

} // namespace krave
