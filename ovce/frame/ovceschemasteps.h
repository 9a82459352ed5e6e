#pragma once
// The schema steps of Ovce's organisation database. Each step runs in a
// transaction of its own and is recorded, so it is applied once; the start
// runs what a database has not had yet, and the conversion window
// (ZZZErrorcode47) shows them. There is one: the sheep register's class
// column KL4 takes three characters ("III") where older databases kept one.
#include "common/schema/schemasteps.h"

namespace ovce {

// The steps and the conversion window's hint line.
common::SchemaSteps schemaSteps();

// Every step, numbered in order.
data::SchemaUpgrade schemaUpgrade();

} // namespace ovce
