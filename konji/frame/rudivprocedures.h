#pragma once
// Rudiv's procedures of the start-up: the version check on demand
// `AzuriranjePrograma` (the shell's), the settings `BrowseParamet` /
// `UpdateParamet`, and the remote help `PomocNaDaljinu` with its choice of
// "Quick Assist" or "AnyDesk".

#include <QtCore/QStringList>

namespace ui { class ProcedureRegistry; }

namespace rudiv {

void registerProcedures(ui::ProcedureRegistry &registry);

// The lists kept at one window (the horses' and the owners'), wrapped once
// every part has registered.
void keepSingleInstanceLists(ui::ProcedureRegistry &registry);

} // namespace rudiv
