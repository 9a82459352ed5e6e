#pragma once
// Krave's shows as the show engine sees them: the commission record lines
// SMOTRAS, the register GRLA, the owners, places, holdings, bulls,
// inseminations and calvings; the breed groups of dairy and dual-purpose
// cattle (HF with RHF, two scores in the register; SIM; BS, B...; MEL, M...).

#include "common/shows/showprofile.h"

namespace krave {

common::shows::ShowProfile showProfile();

} // namespace krave
