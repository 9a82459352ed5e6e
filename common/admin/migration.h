#pragma once
// Taking over an organisation's data from the files of the previous program
// generation. The program declares its old files (their record layouts, the
// table each feeds) and the rules of single files; the engine converts every
// record field by field into a new row of the table: texts trimmed and cut to
// their column, DATE fields to day numbers, every old field into the column of
// the same name.
//
// The migration is for a new database: it checks first that the folder holds
// old files and that every table it would fill is empty (the settings table
// aside, whose seeded rows the old settings replace), runs in one transaction,
// and ends with a summary per file: records read, rows written, rows refused.
#include "oldfiles.h"

#include "platform/data/error.h"

#include <QtCore/QStringList>
#include <QtCore/QVariantList>

#include <functional>
#include <memory>

namespace data {
class Session;
class TableAccess;
struct Dictionary;
struct TableDef;
} // namespace data

namespace common {

struct MigrationFileSummary
{
    QString file;          // short name of the old file
    QString table;         // the table it feeds
    bool present = false;  // the folder holds the file
    bool skipped = false;  // its table held rows already: nothing taken over
    qint64 read = 0;
    qint64 written = 0;
    qint64 refused = 0;
    qint64 skippedByRule = 0;   // records a rule of the program leaves out (not refused)
    QStringList errors;    // why rows were refused, or why the file could not be read
    // The records whose memos did not come with them (the memo file missing
    // or not readable): their rows are written with the memos empty.
    QStringList memosNotRead;
    QString fileName;      // the file the folder should hold (the reader's name of it)
};

struct MigrationResult
{
    data::Result result;               // a refusal or failure that left the database untouched
    QStringList nonEmptyTables;        // the tables skipped because they held rows
    QList<MigrationFileSummary> files; // in the order read
};

// A table's record buffer, its fields set by name (for the rules of single files).
class OldDataRow
{
public:
    OldDataRow(data::Session &session, const data::TableDef &def);
    data::TableAccess &access() const { return m_access; }
    const data::TableDef &def() const { return m_def; }
    void clear();
    // Sets a field from a value (day numbers go into DATE fields as dates);
    // false when the table has no such field. A value the field cannot hold
    // leaves the field as it was and is kept as the row's refusal.
    bool set(const char *name, const QVariant &value);
    // The first value refused since the row was cleared (it is not written then).
    const data::Result &refusal() const { return m_refusal; }

private:
    data::TableAccess &m_access;
    const data::TableDef &m_def;
    data::Result m_refusal;
};

// One record on its way into its table, as the rules of single files see it.
struct OldRecord
{
    data::Session &session;
    const data::Dictionary &dictionary;
    const OldFileLayout &layout;
    QVariantList &values;          // in the layout's order
    qint64 number;                 // 0 for the file's first record
    const std::function<QString(const QString &)> &hashPassword;
    MigrationFileSummary &summary;

    // Set by the program's rules: the record is left out by rule (counted
    // apart, not refused), or refused with this reason (named in the summary).
    bool skip = false;
    QString refusal;

    // The index of a field of the layout (case ignored), or -1.
    int field(const char *name) const;
    QVariant &value(const char *name) { return values[field(name)]; }
    bool isFile(const char *file) const;
};

// What a program declares for its migration.
struct OldFileMigration
{
    // The files, in the order they are read; none: the program has no old files.
    std::function<QList<const OldFileLayout *>()> layouts;
    // The dictionary that holds the tables the layouts name.
    const data::Dictionary *dictionary = nullptr;
    // The settings table: its seeded rows are replaced by the old file's,
    // when that file holds some, and it is filled whatever it held.
    QString settingsTable;
    // Settings rows the start seeded stay: an old row fills a seeded row
    // only where its value (this field) is still empty, and is added where
    // none was seeded. Empty: the old settings replace the seeded rows.
    QString settingsValue;
    // Files whose rows take a running number in RECNO ("XXX-0000001").
    QStringList numberedFiles;
    // Files taken over also into a table that holds rows already (their
    // rules leave out what is there).
    QStringList filledAlways;
    // Tables a file feeds beside its own (made and opened before the run).
    std::function<QStringList(const OldFileLayout &)> alsoFeeds;
    // The rules that change a record's values before its row is written.
    std::function<void(OldRecord &)> convert;
    // Sets the columns a record's row takes beside its same-name fields
    // (constant values, values of other fields), before the row is written.
    std::function<void(OldRecord &, OldDataRow &)> complete;
    // Called when a record's row was refused, `attempt` 1 the first time: the
    // rule may change the row and answer true for it to be written again.
    std::function<bool(OldRecord &, OldDataRow &, const data::Result &refused, int attempt)> retry;
    // Called after a record's row was written or refused (the further rows
    // a record makes); a failure ends the migration.
    std::function<data::Result(OldRecord &)> afterRecord;
    // Run once every file is in, inside the transaction; a failure undoes all.
    std::function<data::Result(data::Session &)> finish;
    // Each file's rows are written in a transaction of their own (and the
    // finish in another): a file that fails leaves its table as it was and
    // ends the run, the files before it stay in. Otherwise all in one.
    bool transactionPerFile = false;
    // The folder a file is read from, given the chosen one (trailing blanks
    // removed); empty: every file lies in the chosen folder.
    std::function<QString(const QString &folder, const OldFileLayout &)> fileFolder;
    // The old field that names a refused record in the summary's errors (an
    // animal's identifier); empty: the error alone.
    QString recordMark;
    // The example the migration window gives of an old program's folder.
    QString folderExample;

    bool declared() const { return bool(layouts) && dictionary; }
};

class OldDataMigration
{
public:
    OldDataMigration(data::Session &session, const OldFileMigration &declaration);
    ~OldDataMigration();
    OldDataMigration(const OldDataMigration &) = delete;
    OldDataMigration &operator=(const OldDataMigration &) = delete;

    // The reader of the old files (default: FlatOldFileReader).
    void setReader(std::unique_ptr<OldFileReader> reader);
    // Told of each record handled: file, records done, records in the file.
    void setProgress(std::function<void(const QString &file, qint64 done, qint64 total)> progress);
    // How assistants' passwords are stored (default: hashPassword).
    void setPasswordHasher(std::function<QString(const QString &)> hasher);

    // Migrates the old files of `folder` (trailing blanks ignored).
    MigrationResult run(const QString &folder);

    // The text of a summary, one line per file.
    static QStringList summaryLines(const MigrationResult &result);

    // What the window says of the files it reads: each file's name as the
    // reader looks for it.
    QStringList fileNames() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The show of an owner for a year's commission records (SMOTRAN, number 1,
// dated `showDate`, completed), made when missing, and with it the year's show
// (SMOTRAO, number 1, dated 1 January, "Smotra", locked) when that is missing
// too. The tables are those of `dictionary` under these labels.
data::Result addYearShowOfOwner(data::Session &session, const data::Dictionary &dictionary, int year,
                                const QVariant &owner, qint32 showDate);

// Old fields that have no column of the same name in their table, and tables
// the dictionary lacks (for the program's tests: empty).
QStringList unmappedOldFields(const OldFileMigration &declaration);

} // namespace common
