#pragma once

namespace ui { class ProcedureRegistry; }

namespace krave {

// KnjigaRegistra, IzborIspisaRegistra, RegistarPoDatumu, IspisRegistraPriplodjavanja,
// IspisRegistraBG and ExportKnjigeRegistar.
void registerCalvingRegisterProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
