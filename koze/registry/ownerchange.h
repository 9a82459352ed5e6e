#pragma once
// Koze's owner pickers and owner changes (ownerchange.cpp).

namespace ui {
class ProcedureRegistry;
}

namespace koze {

void registerOwnerChangeProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
