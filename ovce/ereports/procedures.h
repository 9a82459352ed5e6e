#pragma once

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

// The request periods' list "BrowseEIZOOO" and its form "UpdateZahtevOOO".
void registerEReportProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
