#pragma once

namespace ui { class ProcedureRegistry; }

namespace flock::reviews {
struct RegisterBatchProgram;
struct ShowYieldProgram;
}

namespace ovce {

// The lambing register's batches as Ovce declares them: its tables, its
// rules and its texts.
flock::reviews::RegisterBatchProgram registerBatchProgram();
// The wool of the commission records into the production rows (UpisVuneIzKZ).
flock::reviews::ShowYieldProgram showYieldProgram();

// UpisOcenaNaJagnjenju, UpisKlasaRegistarO with UpisKlasa, UpisVuneIzKZ,
// UpisTezinaIzRegistra, UpisTezinaZ_Set, IspraviIDoca, PoravnajTetovire,
// UpisKljucevaURegistar, UpisDatumaOplodnje and KreirajSiljezadOvce.
void registerBatchProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
