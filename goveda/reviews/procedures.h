#pragma once
// Goveda's reviews and e-reports register their procedures by the names the
// menus call them by.

namespace ui { class ProcedureRegistry; }

namespace goveda {

void registerReviewProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
