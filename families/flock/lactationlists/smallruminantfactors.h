#pragma once

#include "common/lactationlists/factortables.h"

namespace common::lactation {

// The small ruminants' lists of the shared tables FMLEKO and FMAST: their
// titles, prompts, groups and pictures, the same in each of their programs.
FactorTableTexts smallRuminantFactorTexts();

} // namespace common::lactation
