#pragma once
// Goveda's young stock over common/youngstock.

namespace cattle {
struct YoungStockProcedures;
}
namespace ui { class ProcedureRegistry; }

namespace goveda {

// Goveda's rules: a culled calf becomes an animal with status "I" from either
// list, and the transfer marks the calf's row transferred in the same
// transaction, so the calf leaves the owner's list at once; the sire is cut
// to the register's 15 characters.
cattle::YoungStockProcedures youngStockProgram();

// BrowsePodmladG, BrowsePodmladV, BrowseProizvodnja, UpdatePodmladG,
// UpdatePodmladV, UpdatePodmladK, IzborKnjigePod, IspisPodmlatkaV,
// IspisProizIns, SpisakTetoviranja (tattoolist.h), PredTelenje and
// IspisPredTelenje, SPSteone, SPNesteone, IspisSPsteone and
// IspisSPNesteone (breedingreviews.h); IspisPodmlatkaG and
// IspisProizvodnje say they are not defined.
void registerYoungStockProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
