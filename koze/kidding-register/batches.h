#pragma once
// Koze's batches over its kidding register (common/reproductionreviews'
// register batches): the scores and classes, the made-up weaning values, the
// weights written into the goat register, the sires' identifiers by their
// tattoos, the tattoos aligned, the parents' keys and the service days.

#include "families/flock/reproductionreviews/registerbatchwindows.h"

namespace ui { class ProcedureRegistry; }

namespace koze {

flock::reviews::RegisterBatchProgram kiddingBatchProgram();

// UpisOcenaNaJagnjenju, UpisKlasaRegistarO, UpisKlasa, UpisTezinaIzRegistra,
// UpisTezinaZ_Set, IspraviIDoca, PoravnajTetovire, UpisKljucevaURegistar,
// UpisDatumaOplodnje.
void registerKiddingBatches(ui::ProcedureRegistry &registry);

} // namespace koze
