#pragma once
// Koze's goat register, registered by the names the menu and the other parts use.

namespace ui {
class ProcedureRegistry;
}

namespace koze {

void registerRegistryProcedures(ui::ProcedureRegistry &registry);
// The breeds, pens and holdings (codelists.cpp).
void registerRegistryCodeLists(ui::ProcedureRegistry &registry);
// The period and copies dialogs (dialogs.cpp).
void registerRegistryDialogs(ui::ProcedureRegistry &registry);

} // namespace koze
