#pragma once
// Goveda's animal registry registers its procedures by the names the menus and
// other windows call them by.

namespace ui { class ProcedureRegistry; }

namespace goveda {

void registerRegistryProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
