#pragma once
// The schema steps of Goveda's organisation database, in the order an older
// database takes them (the versions 2.1.28 to 3.1.25, then the move of the
// requests' states in the central database to this program's own table). Each step runs in a
// transaction of its own and is recorded, so it is applied once: it adds the
// columns its version declared to the tables that lack them, with the fixes
// of the rows already there, and rebuilds the tables whose columns hold
// another kind of value, keeping the old rows under a backup name. The start
// runs what a database has not had yet; the conversion window shows them.
#include "common/schema/schemasteps.h"

namespace goveda {

// The steps, the versions that brought each, and the window's hint lines.
common::SchemaSteps schemaSteps();

// Every step, numbered in order (1 to 15).
data::SchemaUpgrade schemaUpgrade();

namespace Internal {
// Columns a step names that its table does not declare (for the tests: empty).
QStringList undeclaredStepColumns();
} // namespace Internal

} // namespace goveda
