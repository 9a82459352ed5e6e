#pragma once
// Taking over an organisation's data from the files of the previous program
// generation. Each old file feeds one table of the organisation's database
// (the commission records of cows feed the show tables too); every record is
// converted field by field into a new row: texts trimmed and cut to their
// column, DATE fields to day numbers, and the rules of single files (bull
// breeds to their codes, a missing birth date, the lifetime fat clamp, running
// numbers of finance lines, hashed assistant passwords).
//
// The migration is for a new database: it checks first that the folder holds
// old files and that every table it would fill is empty (the settings table
// aside, whose seeded rows the old settings replace), runs in one transaction,
// and ends with a summary per file: records read, rows written, rows refused.
#include "platform/data/error.h"

#include <QtCore/QStringList>
#include <functional>

namespace common {
class OldFileReader;
struct OldFileLayout;
} // namespace common
namespace data { class Session; }

namespace krave {

using common::OldFileLayout;
using common::OldFileReader;

struct MigrationFileSummary
{
    QString file;          // short name of the old file
    QString table;         // the table it feeds
    bool present = false;  // the folder holds the file
    bool skipped = false;  // its table held rows already: nothing taken over
    qint64 read = 0;
    qint64 written = 0;
    qint64 refused = 0;
    QStringList errors;    // why rows were refused, or why the file could not be read
};

struct MigrationResult
{
    data::Result result;               // a refusal or failure that left the database untouched
    QStringList nonEmptyTables;        // the tables skipped because they held rows
    QList<MigrationFileSummary> files; // in the order read
};

class OldDataMigration
{
public:
    explicit OldDataMigration(data::Session &session);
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

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The breed code of an old bull's breed text (first matching beginning, case
// counting); any other text is returned unchanged.
QString oldBullBreedCode(const QString &breedText);

namespace Internal {
// Old fields that have no column of the same name in their table (for the tests: empty).
QStringList unmappedOldFields();
} // namespace Internal

} // namespace krave
