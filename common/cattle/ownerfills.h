#pragma once
// The owners' origin list over the cattle register.

#include "common/owners/originlist.h"

namespace common::cattle {

// The animal's cells as a view of GRLA names them: GRL:IDG, GRL:TETOVIR_GR,
// GRL:DATUM, GRL:RASA, GRL:KLASA, GRL:STATUS, GRL:OTAC.
common::OriginCells originCells();

} // namespace common::cattle
