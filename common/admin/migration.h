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
#include "common/schema/oldfilemigration.h"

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

struct MigrationResult
{
    data::Result result;               // a refusal or failure that left the database untouched
    QStringList nonEmptyTables;        // the tables skipped because they held rows
    QList<MigrationFileSummary> files; // in the order read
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
