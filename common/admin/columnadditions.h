#pragma once
// The usual body of a schema step: the columns a program version added to
// some tables, with the fix that fills them in the rows already there. A
// table that has its columns (a new database, or one a step reached before) is
// passed over without a word; a table that lacked them gets them, its fix, and
// the line "<name> <n> od <count># Konverzija uspešno izvršena" (or a line of
// its own). A table the database does not have yet is made whole when first
// opened, so it is passed over too.

#include "platform/data/schemaupgrade.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

#include <functional>
#include <initializer_list>
#include <utility>

namespace data {
struct Dictionary;
struct TableDef;
} // namespace data

namespace common {

struct ColumnAddition
{
    const char *label;                                   // the table in the program's dictionary
    QStringList columns;
    QString shownAs;                                     // the table's name in the line shown
    std::function<void(data::UpgradeContext &)> fix;     // none: nothing to fill
    QString message;                                     // a line of its own, instead of the usual one
};

// What follows a fix that failed (after its own text): nothing, or the
// table's line of success all the same, since its columns were added. The
// programs choose differently.
enum class AfterFailedFix { NoSuccessLine, SuccessLine };

/*
** Adds the columns of each table that lacks them, runs its fix and reports
** it, in order. An addition the database refuses is reported with the
** driver's text and leaves that table as it was (its fix and line are
** skipped); the next table goes on, but the step is then not applied
** (rolled back, not recorded: the next start runs it again), as the
** statements that use the column would fail. A fix that fails reports its
** own text, then the line of success or none (`afterFailedFix`). A look at the
** catalogue that fails ends the additions with that failure (the step is
** then not applied): no table is taken for one that has its columns.
*/
data::Result addColumns(data::UpgradeContext &c, const data::Dictionary &dictionary,
                        const QList<ColumnAddition> &tables,
                        AfterFailedFix afterFailedFix = AfterFailedFix::NoSuccessLine);

// Runs a fix of the rows; a failure is reported with the driver's text and the
// step goes on (the columns are there; the values can be corrected), counted
// as a failure of the context (no line of success follows it).
void fixRows(data::UpgradeContext &c, const QString &sql, const QVariantMap &values = {});

/*
** Widens a text column of an existing table to `width` characters, the values
** as they are; *widened tells whether anything was altered. A database without
** the table or the column is left alone (the table is made whole when first
** opened), and so is the embedded engine, whose texts take any width already.
*/
data::Result widenTextColumn(data::UpgradeContext &c, const data::TableDef &table, const QString &column, int width,
                             bool *widened);

/*
** The fill of the version that gave the animals their holding identifier:
** every animal of `animals` takes its owner's first identifier (empty for an
** animal whose owner is not in VLASNICI), and every owner's identifier becomes
** a row of HIDOVI, the owner's `address` column its address and no place (an
** owner whose identifier has its row already keeps it). A failure of either is
** reported as a fill the database refused (fixRows), so the step is rolled back
** whole (common::schemaStep) and runs again. Both tables keep their usual labels.
*/
void fillHoldingsFromOwners(data::UpgradeContext &c, const char *animals, const char *address = "HIDADRESA");

// Named values of a statement.
QVariantMap stepValues(std::initializer_list<std::pair<const char *, QVariant>> values);

QStringList columnNames(std::initializer_list<const char *> names);

} // namespace common
