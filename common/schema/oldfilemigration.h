#pragma once
// What a program declares to take over an organisation's data from the files
// of the previous program generation (its old files, the table each feeds,
// the rules of single files), and what the rules see of one record on its way
// in; the run itself is common/admin/migration.h.
#include "oldfiles.h"

#include "platform/data/error.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>

#include <functional>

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
    QString refusal = {};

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
    // The caption of the migration window's OK button; empty: the OK icon alone, with its tip.
    QString okCaption = QStringLiteral("&OK");
    // The name the progress shows of a file (by its short name) where that
    // is not the short name itself.
    QHash<QString, QString> shownNames;

    bool declared() const { return bool(layouts) && dictionary; }
};

} // namespace common
