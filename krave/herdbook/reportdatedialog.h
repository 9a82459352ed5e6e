#pragma once
// IzaberiDan: the day of a reported state and the report's date.

namespace ui { class ProcedureRegistry; }

namespace krave::herdbook {

void registerReportDateDialog(ui::ProcedureRegistry &registry);

} // namespace krave::herdbook
