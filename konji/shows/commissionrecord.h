#pragma once
// The commission record of a show head (ObradaZapisnika: its rows of the
// head's breed, the take-over of measures, points and classes, its print and
// the hidden "OBRIŠI SVE") and the form of one row (UpdateSMOTRAS).

namespace ui { class ProcedureRegistry; }

namespace rudiv {

void registerCommissionRecord(ui::ProcedureRegistry &registry);

} // namespace rudiv
