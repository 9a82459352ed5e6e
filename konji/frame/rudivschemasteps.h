#pragma once
// Rudiv's schema steps: the columns that versions 1.1.12 to 1.3.29 added to
// the organisation's tables, with the holding identifiers 1.3.21 and 1.3.26
// filled in, run in order at the opening before any window and again, a
// version's steps, from File / "Errorcode 47" (ZZZErrorcode47).

#include "common/schema/schemasteps.h"

namespace rudiv {

common::SchemaSteps schemaSteps();

} // namespace rudiv
