#pragma once
// IspisTabele11: Table 1 of the owner in the owners' buffer (the owner's
// goats window's "TABELA 1"), the goats by category, sent on request.

namespace ui { class ProcedureRegistry; }
namespace flock::shows {
struct FlockTable1Profile;
}

namespace koze {

void registerTable1Procedures(ui::ProcedureRegistry &registry);
const flock::shows::FlockTable1Profile &flockTable1Profile();

} // namespace koze
