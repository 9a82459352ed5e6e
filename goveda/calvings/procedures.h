#pragma once
// Goveda's calvings: the calvings lists and forms, the register books, the
// calving register with its prints, the e-register send and the export.

namespace ui { class ProcedureRegistry; }

namespace goveda {

// Telenja, UpdateTelenja, TelenjaMajke, IzborTelenja, TelenjaBik,
// VidiTelenja, the books and the register.
void registerCalvingProcedures(ui::ProcedureRegistry &registry);

// BrowseKnjige (also the book picker) and UpdateKnjige.
void registerBookProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
