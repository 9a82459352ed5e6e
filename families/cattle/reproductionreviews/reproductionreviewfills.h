#pragma once
// The reproduction reviews' map over the cattle tables, by their labels: the
// animals GRLA, the calvings Promene, the inseminations Osemen, the owners
// VLASNICI, the places MESTA, the offices Sluzbe, the opening numbers PSPLOD,
// the bulls BIKOVI and the breeds Rase; Holstein-Friesian, which takes the red
// Holstein-Friesian along, is the breed the reviews open on. The matings are a
// program's own (Goveda's PRIPUST).

#include "common/reproductionreviews/reviewstatements.h"

namespace cattle {

common::reviews::ReviewTables reviewTables();

} // namespace cattle
