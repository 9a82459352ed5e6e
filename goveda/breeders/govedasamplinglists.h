#pragma once
// The milk-sampling lists of a place from Goveda's places list, over
// common/milkrecording: the schedule `IspisSpiskaUzorkovanja` (the cows of
// this program's animal table per active owner of the place, counted into
// "#zzz_spis_uzor", the lines numbered) and the record of delivered samples
// `EvPredatihUz`.

namespace ui { class ProcedureRegistry; }

namespace goveda::Internal {

void registerSamplingLists(ui::ProcedureRegistry &registry);

} // namespace goveda::Internal
