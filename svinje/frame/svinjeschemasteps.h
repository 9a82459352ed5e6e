#pragma once
// Svinje's schema steps: the columns version 2.1.24 brought to the sows'
// commission lines (the pedigree number) and 2.1.25 to the pigs' register
// (the last show's date and line), added when an older database opens; and
// the refresh the conversion window (ZZZErrorcode47) runs after them: every
// commission line takes the regional organisation of its owner's place.

#include "common/schema/schemasteps.h"

namespace svinje {

common::SchemaSteps schemaSteps();
data::SchemaUpgrade schemaUpgrade();

// Every commission line takes the regional organisation of its owner's place
// (a line whose owner or place is missing keeps its own); the engine's
// failure as it came, for the caller to word (the take-over of the old
// program's files runs it too).
data::Result refreshCommissionOrganisations(data::Session &session);

} // namespace svinje
