#pragma once
// Ovce's plain place picker SelectMESTA ("IZABERI MESTO", by code or by name)
// of the owners' windows; the places' list, form and print are the small
// ruminants' (families/flock/codelists/flockcodelists.h).

namespace ui { class ProcedureRegistry; }

namespace ovce::Internal {

void registerPlacePicker(ui::ProcedureRegistry &registry);

} // namespace ovce::Internal
