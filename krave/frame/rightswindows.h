#pragma once
// The assistants, who are also the program's users: BrowseAsist ("ASISTENTI",
// Matični podaci / Asistenti) with the form UpdateAsist (code and name), and
// PravaAsistenata (Ostalo / Kontrole-provere / Prava asistenata,
// administrators only) with UpdatePrava (also the password and the flags
// "Administrator" and "Samo pregled"). The password field never shows a
// stored password: a typed one is stored hashed, an empty one on a change
// keeps the stored password. IspisAsist, the print of both lists, is not
// defined.

namespace ui { class ProcedureRegistry; }

namespace krave {

void registerRightsWindows(ui::ProcedureRegistry &registry);

} // namespace krave
