#pragma once
// The origin records' windows, by the names the menu and the horse forms use:
// BrowsePoreklo / UpdatePOREKLO (every record), the sire picker
// BrowsePorekloO / UpdatePOREKLOo over the second buffer (male records) and
// the dam picker BrowsePorekloM / UpdatePOREKLOm (every other record).

namespace ui { class ProcedureRegistry; }

namespace rudiv {

void registerOriginProcedures(ui::ProcedureRegistry &registry);

} // namespace rudiv
