#pragma once
// BrowseParamet ("PODEŠAVANJE", File / Postavke programa, administrators
// only) and its form UpdateParamet: the organisation's settings rows. A change
// is written to the table only; the program reads it at its next start.

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerSettingsWindows(ui::ProcedureRegistry &registry);

} // namespace krave
