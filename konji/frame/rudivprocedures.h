#pragma once
// Rudiv's procedures of the start-up: the version check on demand
// `AzuriranjePrograma` (the shell's), the settings `BrowseParamet` /
// `UpdateParamet`, and the remote help `PomocNaDaljinu` with its choice of
// "Quick Assist" or "AnyDesk", the password change `PromenaLozinke`, the
// schema steps `ZZZErrorcode47` and the dialogs `OdDoDatuma` and
// `IzborBrojaKopija` (perioddialogs.h).

#include <QtCore/QStringList>

namespace ui { class ProcedureRegistry; }

namespace rudiv {

void registerProcedures(ui::ProcedureRegistry &registry);

// The lists kept at one window (the horses' and the owners'), wrapped once
// every part has registered.
void keepSingleInstanceLists(ui::ProcedureRegistry &registry);

} // namespace rudiv
