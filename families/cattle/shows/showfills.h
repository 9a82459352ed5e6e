#pragma once
// The shows' profile over the cattle tables.

#include "common/shows/showprofile.h"

namespace cattle {

// The shows SMOTRAO, orders SMOTRAN and commission record lines SMOTRAS over
// the register GRLA, owners, places, holdings HIDOVI, bulls BIKOVI by HB and
// the calvings Promene; what a take-over copies from the animal to its line
// and starts the line with; culled "I". The program adds its herd kinds,
// services or matings, breed groups and switches.
common::shows::ShowProfile showProfile();

} // namespace cattle
