#pragma once
// Ovce's places: the list BrowseMesta with its print IspisMesta ("SPISAK
// MESTA" in the order chosen, common/codelists/placesprint.h), the form
// UpdateMesta, whose office and district are looked up for every code, 0
// included, and the plain picker SelectMESTA ("IZABERI MESTO", by code or by
// name) of the owners' windows.

namespace ui { class ProcedureRegistry; }

namespace ovce::Internal {

void registerPlaces(ui::ProcedureRegistry &registry);

} // namespace ovce::Internal
