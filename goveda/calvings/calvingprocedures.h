#pragma once
// Goveda's calvings: the calvings lists and forms, the register books, the
// calving register with its prints, the e-register send and the export.

#include "families/cattle/lactationlists/productionsheet.h"

namespace ui { class ProcedureRegistry; }

namespace goveda {

struct GRLA;

// Ispis1Kartona, the production sheet of the cow in GRLA: Goveda's settings,
// "neg" for any finding but "+", 22 ruled lines.
cattle::ProductionSheetProfile productionSheetProfile();
cattle::ProductionSheetAnimal productionSheetAnimal(const GRLA &animal);

// Telenja, UpdateTelenja, TelenjaMajke, IzborTelenja, TelenjaBik,
// VidiTelenja, the books and the register.
void registerCalvingProcedures(ui::ProcedureRegistry &registry);

// BrowseKnjige (also the book picker) and UpdateKnjige.
void registerBookProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
