#pragma once
// Goveda's reproduction prints over common/reproduction: one animal's
// inseminations `IspisOsemenjavanja`, the insemination cards `KartonOsemen`,
// `KartonOsemenV`, `KartonOsemenT`, `KartonOsemenTV` with their chooser
// `IzaberiKartonO`, the holding's inseminations `OsemenGazdinstvo` with
// `IspisOsemenGazd`, every insemination `IspisSvihOsemen` and the treatment
// sheet `IspisLecenja`. The blank cards are the animal register's.

#include "families/cattle/reproduction/reproductionprints.h"

namespace ui { class ProcedureRegistry; }

namespace goveda {

// Every insemination the list's query leaves (no period), identifiers of 14.
const cattle::reproduction::PrintProfile &reproductionPrintProfile();

void registerReproductionPrints(ui::ProcedureRegistry &registry);

} // namespace goveda
