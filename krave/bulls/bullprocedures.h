#pragma once
// The bulls' procedures, registered by the names the menu and the other
// windows use: BrowseBikovi, UpdateBIKOVI, IspisBikova (a placeholder),
// ProveraBikova, UpdateXXB, IspisXXBik, UparivanjeBikova, Vidi_Bik_Osemen,
// Vidi_Bik_Telenja, Vidi_Bik_Grla, IzaberiABIKOVI, BrowseBikoviGOO and
// UpdateGBIKOVI.

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerBullProcedures(ui::ProcedureRegistry &registry);

} // namespace krave
