#pragma once
// Krave's shows as the show engine sees them: the commission record lines
// SMOTRAS, the register GRLA, the owners, places, holdings, bulls,
// inseminations and calvings; the breed groups of dairy and dual-purpose
// cattle (HF with RHF, two scores in the register; SIM; BS, B...; MEL, M...).

#include "families/cattle/shows/classdetermination.h"
#include "common/shows/showprofile.h"

namespace krave {

common::shows::ShowProfile showProfile();

// The class determination's yield bands of dual-purpose (S...) and dairy
// breeds, elite limits, unknown dam and sire, and the young stock's age; and
// its tables: GRLA, the closed lactations ZLaktac, the young stock Podmlad.
cattle::shows::ClassRules classRules();
cattle::shows::ClassTables classTables();

} // namespace krave
