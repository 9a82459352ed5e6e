#pragma once
// The milk-sampling lists of a place from Goveda's places list, over
// common/milkrecording: the schedule `IspisSpiskaUzorkovanja` (the cows of
// this program's animal table per active owner of the place, counted into
// "#zzz_spis_uzor", the lines numbered) and the record of delivered samples
// `EvPredatihUz`.

#include "families/cattle/milkrecording/samplinglists.h"

namespace ui { class ProcedureRegistry; }

namespace goveda::Internal {

// Goveda's record of delivered samples: "Potpis" before "Broj uzoraka", the
// organisation's line alone at the end, no page number.
cattle::DeliveredSamplesLook deliveredSamplesLook();

void registerSamplingLists(ui::ProcedureRegistry &registry);

} // namespace goveda::Internal
