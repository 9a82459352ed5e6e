#pragma once
// Rudiv's schema steps: the columns that versions 1.3.27 to 1.3.29 added to
// the organisation's tables, run at the opening before any window and again
// from File / "Errorcode 47" (ZZZErrorcode47).

#include "common/admin/schemasteps.h"

namespace rudiv {

common::SchemaSteps schemaSteps();

} // namespace rudiv
