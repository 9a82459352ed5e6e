#pragma once
// The reproduction engines' maps over the cattle tables: the animals GRLA with
// the dam's buffer Majke, the inseminations Osemen and the calvings Promene;
// for the prints also the bulls BIKOVI with the sire's buffer ABIKOVI, the
// owners VLASNICI, the places MESTA and the treatments LECENJE; and the
// treatment form's map: LECENJE of the animal in GRLA, its findings LECNAL and
// the treatments given LECTER.

#include "families/cattle/reproduction/reproductionprints.h"
#include "families/cattle/reproduction/reproductionprofile.h"
#include "families/cattle/reproduction/treatmentform.h"

namespace data {
struct Dictionary;
} // namespace data

namespace cattle {

cattle::ReproductionProfile reproductionProfile(const data::Dictionary &dictionary);
reproduction::PrintTables reproductionPrintTables(const data::Dictionary &dictionary);
cattle::TreatmentFormProfile treatmentFormProfile(const data::Dictionary &dictionary);

} // namespace cattle
