#pragma once
// IspisRemarkiraniGrla, the list of the sheep re-tagged in a period.

namespace flock { struct FlockRetagLog; }
namespace ui { class ProcedureRegistry; }

namespace ovce::extracts {

// The log the print reads: its changes in the order named "1)PO DATUMU", "2)PO NOVOM
// ID" or "3)PO STAROM ID", with the tattoo and owner of the sheep that carries the new
// identifier (printed by flock::flockRetagLogPrint).
const flock::FlockRetagLog &retagLog();

void registerRetagged(ui::ProcedureRegistry &registry);

} // namespace ovce::extracts
