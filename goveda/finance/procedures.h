#pragma once
// Goveda's finance procedures: `OtvoriNalogeIDBikova` (the entry orders and
// the bulls' identifiers of the calvings) and the invoice print `IspisFakture`.

namespace ui { class ProcedureRegistry; }

namespace goveda {

void registerFinanceProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
