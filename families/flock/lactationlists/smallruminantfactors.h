#pragma once

#include "common/lactationlists/factortables.h"

namespace flock::lactation {

// The small ruminants' lists of the shared tables FMLEKO and FMAST: their
// titles, prompts, groups and pictures, the same in each of their programs.
common::lactation::FactorTableTexts smallRuminantFactorTexts();

} // namespace flock::lactation
