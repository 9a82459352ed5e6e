#pragma once
// Krave's fill of the laboratory exchange's profile: the pairings UPARENO,
// the cows' recording state in GRLA, the owners' in VLASNICI, the test-day
// rows of Promene and the lactation engine's tables.

#include "common/laboratory/laboratoryimport.h"

namespace krave {

const common::laboratory::LaboratoryProfile &laboratoryProfile();

} // namespace krave
