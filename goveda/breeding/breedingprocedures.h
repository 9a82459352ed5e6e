#pragma once
// Goveda's breeding service: the bulls' register `BrowseBikovi` with its form
// `UpdateBIKOVI` (also the bull picker of the forms that name a bull), the
// picker over the second buffer `IzaberiABIKOVI`, the central bull list
// the bull check `ProveraBikova` with its form `UpdateXXB`, `BrowseBikoviGOO` (a picker too) with its view-only form `UpdateGBIKOVI`,
// the ancestors outside the register `BrowseMAJPOR` with its form
// `UpdateMAJPOR`, and the placeholder print `IspisBikova`.

namespace ui { class ProcedureRegistry; }

namespace goveda {

void registerBreedingProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
