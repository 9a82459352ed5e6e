#pragma once

namespace ui { class ProcedureRegistry; }

namespace common::reviews {
struct RegisterBatchProgram;
struct ShowYieldProgram;
} // namespace common::reviews

namespace ovce {

// The lambing register's batches as Ovce declares them: its tables, its
// rules and its texts.
common::reviews::RegisterBatchProgram registerBatchProgram();
// The wool of the commission records into the production rows (UpisVuneIzKZ).
common::reviews::ShowYieldProgram showYieldProgram();

// UpisOcenaNaJagnjenju, UpisKlasaRegistarO with UpisKlasa, UpisVuneIzKZ,
// UpisTezinaIzRegistra, UpisTezinaZ_Set, IspraviIDoca, PoravnajTetovire,
// UpisKljucevaURegistar, UpisDatumaOplodnje and KreirajSiljezadOvce.
void registerBatchProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
