#pragma once
// The young-stock engines' maps over the cattle tables, by their labels: the
// young stock Podmlad and the animals GRLA keyed on IDG (the transfer's map),
// with the dam's buffer Majke, the owners VLASNICI, the places MESTA, the
// offices Sluzbe, the register books Knjige and the breeds Rase; the calves'
// further columns (the course, the weights, the grade, the show, the delivery
// of a culled calf) with the form's choices; and the cattle programs' words
// that name their animals.

#include "families/cattle/youngstock/youngstockform.h"

namespace common::cattle {

const BirthTables &birthTables();
YoungStockTables youngStockTables();

} // namespace common::cattle
