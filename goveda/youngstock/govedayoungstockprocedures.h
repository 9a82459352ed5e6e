#pragma once
// Goveda's young stock over common/youngstock.

namespace common {
struct BirthTables;
struct YoungStockTables;
struct YoungStockProcedures;
} // namespace common
namespace ui { class ProcedureRegistry; }

namespace goveda {

// Goveda's young stock and animal register as the transfer names them: Podmlad
// and GRLA, keyed on IDG.
const common::BirthTables &birthTables();
// The young-stock form's tables: the transfer's, Majke, VLASNICI, Knjige, Rase.
common::YoungStockTables youngStockTables();

// Goveda's rules: a culled calf becomes an animal with status "I" from either
// list, and the transfer marks the calf's row transferred in the same
// transaction, so the calf leaves the owner's list at once; the sire is cut
// to the register's 15 characters.
common::YoungStockProcedures youngStockProgram();

// BrowsePodmladG, BrowsePodmladV, BrowseProizvodnja, UpdatePodmladG,
// UpdatePodmladV, UpdatePodmladK, IzborKnjigePod, IspisPodmlatkaV,
// IspisProizIns, SpisakTetoviranja (tattoolist.h), PredTelenje and
// IspisPredTelenje, SPSteone, SPNesteone, IspisSPsteone and
// IspisSPNesteone (breedingreviews.h); IspisPodmlatkaG and
// IspisProizvodnje say they are not defined.
void registerYoungStockProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
