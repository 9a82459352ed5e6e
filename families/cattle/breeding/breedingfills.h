#pragma once
// The breeding reviews' maps over the cattle tables, by their labels: the
// inseminations Osemen, the animals GRLA keyed on IDG, VLASNICI, MESTA, the
// calvings Promene, the work table SPERIOD and the offices Sluzbe; and the
// cattle programs' words on the reviews.

#include "families/cattle/breeding/breedingreviews.h"

namespace cattle {

// The due lists' tables, without the last closed lactation (Krave's own column).
cattle::breeding::DueTables dueTables();
cattle::breeding::ServicePeriodTables servicePeriodTables();
breeding::BreedingTexts breedingTexts();

} // namespace cattle
