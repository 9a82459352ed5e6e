#pragma once
// Rudiv's owners: the register `BrowseVlasnici` (also the forms' owner
// picker) and its form `UpdateVLASNICI`, the export and application reserved
// for later (`ExportVlasnici`, `ePrijavaPKPO`), the contract `IspisUgovora`,
// the application choice `IzborPrijave`, the owner prints, the inactive
// breeders `BrowseNeaktivnihO` / `IspisNeaktivnihO` and the official forms.

namespace ui { class ProcedureRegistry; }

namespace rudiv {

void registerOwnerProcedures(ui::ProcedureRegistry &registry);

} // namespace rudiv
