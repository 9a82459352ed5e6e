#pragma once
// The organisation's bull list and the central bull list it is linked to:
// the one place that knows how a bull number is replaced in every record that
// names it, how a bull row is refreshed from its central record, how the bull
// numbers in use are gathered for the bull check, how the unlinked ones are
// reported to the central database, how the central pairing is applied and
// how unused keyless bulls are removed.
//
// The engine works on the tables a program names in BullTables (the cattle
// programs differ in their table names and in the tables that name a bull;
// the bull table may have more fields than the central one: fields are
// matched by name). Every statement binds its values; every change that
// touches more than one row runs in one transaction.

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace data {
class Session;
struct TableDef;
} // namespace data

namespace cattle {

// A column that names a bull by its herd-book number.
struct BullColumn
{
    const data::TableDef *table = nullptr;
    QString column;              // OTAC, BIK_OS
    // Wider than a herd-book number: the bull check and its replacement read
    // the first 15 characters of it.
    bool wide = false;
    // The condition (over the table's own columns) a row meets to count among
    // the live records of the bull check; `:since` is today minus 730 days.
    // Empty: every row counts in both scopes.
    QString live;
};

struct BullTables
{
    const data::TableDef *bulls = nullptr;        // the organisation's bulls (BIKOVI)
    // A second buffer on the bulls (an alias): the engine writes bull rows
    // through it, so the bull buffer stays as a window left it.
    const data::TableDef *bullsAgain = nullptr;
    const data::TableDef *central = nullptr;      // the central bull list (BIKOVI_GOO)
    const data::TableDef *centralCopy = nullptr;  // the session's copy of it (a work table)
    const data::TableDef *check = nullptr;        // the numbers in use (a work table, XXB's layout)
    const data::TableDef *unlinked = nullptr;     // the central list of unlinked numbers (OOOBIK)
    const data::TableDef *pairing = nullptr;      // the central pairing (BIKOOO)
    const data::TableDef *taskLog = nullptr;      // the central task log (TASKOOO)
    // The columns that name a bull, in the order the renumbering runs them
    // (the sire of an animal first) ...
    QList<BullColumn> renumbered;
    // ... and in the order the bull check and the removal gather them.
    QList<BullColumn> gathered;
    QString application;                          // the program's code in the task log ("krave")
    // How a bull row is filled from a central record (the replacement of a
    // checked number and the pairing). Empty: takeOverCentral, fields matched
    // by name (Krave's bulls); a program whose bull fields are named otherwise
    // gives its own.
    std::function<void(const data::TableDef &central, const void *centralRecord, const data::TableDef &bulls,
                       void *bullRecord)>
        takeOver;
    // The tag of the bull check's marking step ("#6 "); empty: the step after the sources.
    QString markTag;
    // The bull check's refresh of the central copy (its delete and its insert)
    // is one progress step; otherwise a step for each statement.
    bool copyRefreshOneStep = false;
    // How long the correction of a checked number waits for another
    // workstation's lock before it fails; 0: as long as the connection waits.
    int replaceLockWaitMs = 0;
};

// A table of `of`'s layout, keys and record buffer under the temporary name
// `sqlName` of the session's connection, outside the dictionary: a work table
// no other workstation sees or rebuilds.
data::TableDef sessionTable(const data::TableDef &of, const char *sqlName);

// The tables both cattle programs name alike: their bulls (BIKOVI) and the
// second buffer on them (ABIKOVI), the central list (GBIKOVI), the session's
// copy of it and bull check, and the central unlinked numbers (OOOBIK), with
// the program's code; the program adds the columns that name a bull and the
// rest it has.
template<class BIKOVI, class ABIKOVI, class GBIKOVI, class OOOBIK>
BullTables cattleBullTables(const data::TableDef &centralCopy, const data::TableDef &check, const QString &application)
{
    BullTables t;
    t.bulls = &BIKOVI::def();
    t.bullsAgain = &ABIKOVI::def();
    t.central = &GBIKOVI::def();
    t.centralCopy = &centralCopy;
    t.check = &check;
    t.unlinked = &OOOBIK::def();
    t.application = application;
    return t;
}

// The number printed for a bull: `herdBook` cut before the position of the
// first "_" in `centralHerdBook` (the whole number when that has none).
QString printedHerdBook(const QString &herdBook, const QString &centralHerdBook);
// A breed beginning with "SIM" is stored as "SIM".
QString storedBreed(const QString &breed);

// What a refresh from the central record does with the first gene pair.
enum class GenePair {
    Keep,          // GR1 and G1PR keep their values
    FromCentral,   // GR1 = the central breed, G1PR = its gene share
};

// Copies a central bull record into a bull record, fields matched by name:
// every field of the central record but HB and DATUM, the ..._GOO copies of
// ID, TETOVIR, IME_BIKA and RASA, and HB_GOO as printedHerdBook(bull's HB,
// central HB). The bull's HB is the caller's. A value a bull field cannot
// hold leaves that field as it was and is returned as the refusal.
data::Result takeOverCentral(const data::TableDef &central, const void *centralRecord, const data::TableDef &bulls,
                             void *bullRecord, GenePair genes);

// How a number in a wide column is compared with the old number.
enum class NumberMatch { Whole, First15 };

// Replaces the bull number `from` by `to` in every column of
// tables.renumbered, in order; stops at the first failure, whose error names
// the column. A blank `from` replaces nothing. Runs inside the caller's
// transaction.
data::Result replaceBullNumber(data::Session &session, const BullTables &tables, const QString &from,
                               const QString &to, NumberMatch match);

// The bull check's scope.
enum class CheckScope { All, Live };

// Told of each statement of a run that failed (tag such as "#1 ") and goes on.
using StepFailure = std::function<void(const QString &tag, const data::Result &failure)>;

// Builds the bull check: empties tables.check, gathers every distinct number
// of tables.gathered into it (a number once, counted in the first source that
// holds it; "#1 " .. for each source), refills tables.centralCopy from the
// central list, and ("#6 ") sets TREBA of each number that is a central HB
// number. `before` is called before each progress step: each statement, the
// copy's refresh one step when tables.copyRefreshOneStep.
void buildBullCheck(data::Session &session, const BullTables &tables, CheckScope scope, qint32 today,
                    const StepFailure &failed, const std::function<void()> &before = {});
// How many times buildBullCheck calls `before`: the range of its progress bar.
int bullCheckSteps(const BullTables &tables);

// Replaces a wrong number `from` by the central bull `centralKey` (read from
// tables.centralCopy) everywhere, in one transaction: the columns (wide ones
// on their first 15 characters), then the bull row under the central HB,
// changed or added, filled from the central record. The check's row goes on
// success.
data::Result replaceCheckedNumber(data::Session &session, const BullTables &tables, const QString &from,
                                  const QString &to, qint32 centralKey);

// Sends the numbers of tables.check that have no bull or a keyless one to
// tables.unlinked for `organisation`: its old rows deleted and the new ones
// inserted in one transaction (all or none). `rows` gets the rows sent.
data::Result sendUnlinkedBulls(data::Session &session, const BullTables &tables, const QString &organisation,
                               int *rows = nullptr);

// Applies the central pairing of one bull: `from` becomes `centralKey`'s HB
// in every column and the bull row (under that HB) is refreshed from the
// central record with its first gene pair, in one transaction. A transaction
// that cannot begin (the session's lock wait) fails like any step; a failure
// changes nothing. MissingCentral: the central key is not in the list.
enum class PairingOutcome { Replaced, Failed, MissingCentral };
PairingOutcome pairBull(data::Session &session, const BullTables &tables, const QString &from, qint32 centralKey);

// The pairing rows of `organisation` in the order of their central key (HB, key).
struct PairingRow
{
    QString herdBook;
    qint32 key = 0;
};
QList<PairingRow> pairingRows(data::Session &session, const BullTables &tables, const QString &organisation,
                              data::Result *result = nullptr);

// Writes the task-log row of a run (added when missing): date, clock, user, workstation.
data::Result recordTask(data::Session &session, const BullTables &tables, const QString &organisation, int task,
                        qint32 today, qint32 clock, const QString &user, const QString &workstation);

// Removes the keyless bulls that no record names: the numbers in use are
// gathered into tables.check ("#D ", "#1 " ..) and the keyless bulls not among
// them deleted, all in one transaction; after a failed step nothing is
// deleted (`failed` hears of it and the error is returned). `removed` gets
// the bulls deleted.
data::Result removeUnusedBulls(data::Session &session, const BullTables &tables, const StepFailure &failed,
                               const std::function<void()> &before = {}, int *removed = nullptr);

} // namespace cattle
