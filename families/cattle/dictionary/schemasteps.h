#pragma once
// The schema upgrade steps of Krave's organisation database, in the order an
// older database must take them. Each step adds the columns a program version
// declared (only to tables that lack them), fills them in the rows already
// there, and reports every table it changed; the step that rebuilds tables does
// so only for tables whose columns hold another kind of value than declared.
// The profile carries them (schemaSteps()); the runner and the conversion
// window are the shell's (common/schema/schemasteps.h), and the start runs
// what a database has not had yet when it opens the organisation's database,
// before any table is opened.
#include "common/schema/schemasteps.h"

namespace krave {

using common::conversionMessage;

// The steps, the versions that brought them ("2.1.31" and "2.1.32" the
// fourth, "3.1.23" to "3.1.27" the fifteenth and sixteenth) and the
// conversion window's hint lines: what the profile carries.
common::SchemaSteps schemaSteps();

// Every step, numbered in order (1 to 16).
data::SchemaUpgrade schemaUpgrade();

// Runs the steps the organisation's database has not had yet.
data::SchemaUpgrade::Outcome upgradeSchema(data::Session &session);

// A new organisation database as Krave's first start makes it: the one-byte
// table AAA and every step, then `tables`, each made by its first opening;
// nothing after the first that fails, whose failure (the engine's) comes back.
data::Result makeCowsDatabase(data::Session &session, const QList<const data::TableDef *> &tables);

// The organisation's tables the farm's program reads: it does not start over
// a database without one of them.
const QList<const data::TableDef *> &farmProgramTables();

// The steps a program version brought; none for another text.
QList<int> stepsOfVersion(const QString &version);

namespace Internal {
// Derives the show rows' columns that older programs did not keep (breed
// before HF and RHF were joined, sire's identifier, last insemination and
// calving up to the show); failures are reported through the context.
void fillShowColumns(data::UpgradeContext &context);
// Columns a step names that its table does not declare (for the tests: empty).
QStringList undeclaredStepColumns();
} // namespace Internal

} // namespace krave
