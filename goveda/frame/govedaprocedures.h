#pragma once
// Goveda's procedures of the start-up subsystem: the shell's (the version check
// on demand `AzuriranjePrograma`), the settings `BrowseParamet`/`UpdateParamet`,
// the locked periods, the period dialogs (`UnosPerioda`, `OdrediPeriod`,
// `UnosPeriodaIns` with "ANGUS" as the first breed, `SetSP` with "HF",
// `IzaberiDan`, `UnosNapomene`; a cancel keeps what was typed),
// `IzborBrojaKopija` and the central view permission `DozvoliUvid`.

namespace ui { class ProcedureRegistry; }

namespace goveda {

inline constexpr char kDefaultBreed[] = "ANGUS";

void registerProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
