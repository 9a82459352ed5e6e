#pragma once
// Krave's tables to the reproduction reviews and the quarterly list: the
// animals (GRLA), calvings (Promene), inseminations (Osemen), owners, places,
// regional services, opening numbers, bulls and breeds, by their labels and
// field names.

#include "common/reproductionreviews/reviewstatements.h"

namespace krave::registers {

const common::reviews::ReviewTables &reviewTables();

} // namespace krave::registers
