#pragma once
// Krave's tables to the reproduction reviews and the quarterly list: the
// animals (GRLA), calvings (Promene), inseminations (Osemen), owners, places,
// regional services, opening numbers, bulls and breeds, by their labels and
// field names.

#include "families/cattle/reproductionreviews/addedinseminations.h"
#include "common/reproductionreviews/reviewstatements.h"
#include "families/cattle/reproductionreviews/reviewworktables.h"

namespace krave::registers {

const common::reviews::ReviewTables &reviewTables();

// The inseminations added by rule: none up to 84 days after the calving; one
// from 84 to 120 days (".") below 135; from 135 on two ("-." and ".").
cattle::reviews::InseminationRule inseminationRule();

} // namespace krave::registers
