#pragma once
// The schema steps of Koze's organisation database, in the order an older
// database takes them (the versions 4.1.30 to 4.2.29, then the goat
// register's class widened). Each step runs in a transaction of its own and
// is recorded, so it is applied once: it adds the columns its version
// declared to the tables that lack them, with the fills of the rows already
// there. The start runs what a database has not had yet; the conversion
// window (ZZZErrorcode47) runs a typed version's step again and shows them.
#include "common/schema/schemasteps.h"

namespace koze {

// The steps and the versions that brought each.
common::SchemaSteps schemaSteps();

// Every step, numbered in order (1 to 8).
data::SchemaUpgrade schemaUpgrade();

} // namespace koze
