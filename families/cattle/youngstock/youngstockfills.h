#pragma once
// The young-stock engines' maps over the cattle tables, by their labels: the
// young stock Podmlad and the animals GRLA keyed on IDG (the transfer's map),
// with the dam's buffer Majke, the owners VLASNICI, the places MESTA, the
// offices Sluzbe, the register books Knjige and the breeds Rase; the calves'
// further columns (the course, the weights, the grade, the show, the delivery
// of a culled calf) with the form's choices; and the cattle programs' words
// that name their animals. `youngStockProcedures()`: the young-stock windows'
// tables and their forms' pickers, to which the program adds its transfers'
// rules and its book picker.

#include "families/cattle/youngstock/youngstockform.h"
#include "families/cattle/youngstock/youngstockprocedures.h"

namespace cattle {

const common::BirthTables &birthTables();
YoungStockTables youngStockTables();
// The owner's form picks the dam, the book and the breed; the book's the
// owner, the dam and the breed; the dam's the book and the breed.
YoungStockProcedures youngStockProcedures();

} // namespace cattle
