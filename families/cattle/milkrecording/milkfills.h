#pragma once
// The cattle layout's fills of the milk engines' maps that Krave and Goveda
// share: the milk-recording lists' animals (GRLA keeping their own recording
// state), owners, places, inseminations and sampling schedule, and the
// production sheet's calvings of Promene with the owners and places. A
// program takes the map and sets only what it adds (Krave's test days,
// remarks, bulls, notes and journal; Goveda's schedule breed).

#include "families/cattle/lactationlists/productionsheet.h"
#include "common/milkrecording/milkrecordingprofile.h"

namespace cattle {

common::MilkRecordingProfile milkRecordingProfile();
// The sheet's tables and columns; the organisation's settings and the layout
// switches are the program's.
cattle::ProductionSheetProfile productionSheetProfile();

} // namespace cattle
