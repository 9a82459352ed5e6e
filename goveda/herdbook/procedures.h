#pragma once
// The herd-book requests' procedures: SpisakPrvotelki with its prints
// IspisSpiskaPrvotel and IspisPrvotelki.

namespace ui {
class ProcedureRegistry;
}

namespace goveda {

void registerHerdBookProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
