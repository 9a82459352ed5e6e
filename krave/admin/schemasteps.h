#pragma once
// The schema upgrade steps of Krave's organisation database, in the order an
// older database must take them. Each step adds the columns a program version
// declared (only to tables that lack them), fills them in the rows already
// there, and reports every table it changed; the step that rebuilds tables does
// so only for tables whose columns hold another kind of value than declared.
// upgradeSchema() runs what a database has not had yet; the program calls it
// when it opens the organisation's database, before any table is opened.
#include "platform/data/schemaupgrade.h"

namespace krave {

// Every step, numbered in order (1 to 16).
data::SchemaUpgrade schemaUpgrade();

// Runs the steps the organisation's database has not had yet.
data::SchemaUpgrade::Outcome upgradeSchema(data::Session &session);

// The steps a program version brought ("2.1.31" and "2.1.32" the fourth,
// "3.1.23" to "3.1.27" the fifteenth and sixteenth); none for another text
// (this program's own version among them). Trailing blanks are ignored.
QList<int> stepsOfVersion(const QString &version);
// Runs the named steps again, each in a transaction, whatever the database
// recorded (a step acts only on tables that lack its columns); nothing is
// recorded. Stops at the first that fails.
data::SchemaUpgrade::Outcome runStepsAgain(data::Session &session, const QList<int> &numbers);

// The text shown for a table a step changed: "GRLA 1 od 2# Konverzija uspešno izvršena".
QString conversionMessage(const QString &label, int number, int count);

namespace Internal {
// Derives the show rows' columns that older programs did not keep (breed
// before HF and RHF were joined, sire's identifier, last insemination and
// calving up to the show); failures are reported through the context.
void fillShowColumns(data::UpgradeContext &context);
// Columns a step names that its table does not declare (for the tests: empty).
QStringList undeclaredStepColumns();
} // namespace Internal

} // namespace krave
