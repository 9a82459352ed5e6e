/*
 * Takes the records of an old program's files into database tables, as a declaration describes
 * them, and tells per file what was read, written, refused or left out. OldDataMigration::run
 * first looks for the files, opens the target tables and marks the files whose table holds rows.
 * Only then does it write, in one transaction over the files or, when the declaration asks for it,
 * in one per file. Both ways go through migrateFile, which decodes a record, lets the
 * declaration's hooks change or refuse it, and inserts the row. A data::Result tests true on
 * success.
 */
#include "migration.h"

#include "common/frame/passwordhash.h"

#include "platform/core/daynumber.h"
#include "platform/core/serbiantext.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QDir>

namespace common {

namespace {

// The limit is on the texts only, the count of refusals goes on: 50 undecodable records in a file
// give refused = 50 and 20 lines.
constexpr int kRefusalsKept = 20;

// True for a field the layout lists as left behind. The list is split at commas and not trimmed,
// so "A,B" names B but "A, B" does not; case does not matter. fill and unmappedOldFields both ask
// here, so that what is left out of the rows is also left out of the check.
bool notCarried(const OldFileLayout &layout, const char *field)
{
    const QStringList skipped = QString::fromLatin1(layout.notCarried).split(QLatin1Char(','), Qt::SkipEmptyParts);
    return skipped.contains(QString::fromLatin1(field), Qt::CaseInsensitive);
}

} // namespace

// The state behind the class: what the constructor and the setters put in, and the steps run is
// made of.
struct OldDataMigration::Private
{
    // Not owned: the session has to outlive the migration. The same holds for the dictionary the
    // declaration points to.
    data::Session *session = nullptr;
    OldFileMigration declaration;
    std::unique_ptr<OldFileReader> reader = std::make_unique<FlatOldFileReader>();
    // Takes the file's shown name, the records read so far and the file's record count; may be
    // empty.
    std::function<void(const QString &, qint64, qint64)> progress;
    std::function<QString(const QString &)> hasher = hashPassword;

    // Null when the dictionary has no such label. run refuses the migration on that before
    // anything is written, which is why migrateFile can dereference the result.
    const data::TableDef *table(const QString &label) const
    {
        return declaration.dictionary->table(label.toLatin1().constData());
    }

    // The layout's own table comes first, then those the declaration says the file feeds besides.
    // run opens them ahead of the writing.
    QStringList targetsOf(const OldFileLayout &layout) const
    {
        QStringList t{QString::fromLatin1(layout.table)};
        if (declaration.alsoFeeds)
            t += declaration.alsoFeeds(layout);
        return t;
    }

    bool isSettings(const OldFileLayout &layout) const
    {
        return !declaration.settingsTable.isEmpty()
            && QString::fromLatin1(layout.table).compare(declaration.settingsTable, Qt::CaseInsensitive) == 0;
    }

    // Leaves *count untouched when the query fails, so the result must be looked at first.
    data::Result rowCount(const QString &label, qint64 *count)
    {
        data::Statement s(*session, QStringLiteral("SELECT COUNT(*) FROM {%1}").arg(label));
        if (data::Result r = s.exec(); !r)
            return r;
        *count = s.next() ? s.value(0).toLongLong() : 0;
        // Reads the statement to its end, so that no result set is left open behind the count.
        while (s.next()) {
        }
        return {};
    }

    void fill(OldDataRow &row, const OldFileLayout &layout, const QVariantList &values);
    data::Result fillSeededSetting(OldDataRow &row, bool *kept);
    MigrationResult runPerFile(const QString &folder, const QList<const OldFileLayout *> &layouts, MigrationResult &out);
    data::Result migrateFile(const QString &folder, const OldFileLayout &layout, MigrationFileSummary &summary);
};

// A new row: cleared, then every old field into the column of the same name.
void OldDataMigration::Private::fill(OldDataRow &row, const OldFileLayout &layout, const QVariantList &values)
{
    // The same row object serves the whole file; without the clear, a field that is not carried
    // would keep the value of the record before.
    row.clear();
    for (int i = 0; i < layout.fieldCount; ++i)
        if (!notCarried(layout, layout.fields[i].name))
            row.set(layout.fields[i].name, values[i]);
}

// An old setting whose row the start seeded: the seeded row keeps its value
// unless that is still empty, and then takes the old one; *kept tells that
// the seeded value stayed (counted as left out by rule).
data::Result OldDataMigration::Private::fillSeededSetting(OldDataRow &row, bool *kept)
{
    const data::TableDef &def = row.def();
    const int value = def.fieldIndex(declaration.settingsValue.toLatin1().constData());
    // Without the named value field there is nothing to compare or fill, so the record is refused
    // with this text.
    if (value < 0)
        return data::Error(data::TableMissing, QStringLiteral("%1 nema polje %2.").arg(QString::fromLatin1(def.label),
                                                                                        declaration.settingsValue));
    // The old value has to be taken out before the fetch: the fetch reads the seeded row into the
    // same buffer, by the key the old record put there.
    const QVariant old = data::fieldValue(def, row.access().buffer(), value);
    if (data::Result found = row.access().fetch(def.primaryKey()); !found)
        return found;
    // Blanks count as empty. A seeded "7" stays whatever the old file says; a seeded "  " with an
    // old "5" becomes "5", the row's other columns staying as seeded.
    if (!data::fieldValue(def, row.access().buffer(), value).toString().trimmed().isEmpty()) {
        *kept = true;
        return {};
    }
    if (data::Result r = data::setFieldValue(def, row.access().buffer(), value, old); !r)
        return r;
    return row.access().update();
}

data::Result OldDataMigration::Private::migrateFile(const QString &folder, const OldFileLayout &layout,
                                                    MigrationFileSummary &summary)
{
    QString error;
    // A file that does not open is noted in its summary and returned as success, so the other
    // files go on. An error returned from this method means more: the caller rolls back.
    if (!reader->open(declaration.fileFolder ? declaration.fileFolder(folder, layout) : folder, layout, &error)) {
        summary.errors << error;
        return {};
    }
    const qint64 total = reader->recordCount();
    // The old settings replace the rows the program's start seeded, but only
    // when the old file holds some: otherwise the organisation keeps its own.
    const bool fillsSettings = isSettings(layout) && !declaration.settingsValue.isEmpty();
    // Only settings without a named value field are cleared; with one, the seeded rows stay and
    // are filled one by one on a duplicate key below. The delete belongs to the caller's
    // transaction, so a later failure brings the rows back.
    if (isSettings(layout) && total > 0 && !fillsSettings) {
        data::Statement clear(*session, QStringLiteral("DELETE FROM {%1}").arg(QString::fromLatin1(layout.table)));
        if (data::Result r = clear.exec(); !r) {
            reader->close();
            return r;
        }
    }
    OldDataRow row(*session, *table(QString::fromLatin1(layout.table)));
    const bool numbered = declaration.numberedFiles.contains(QString::fromLatin1(layout.file), Qt::CaseInsensitive);
    // The field that names a record in the error lines; -1 when none is declared, and the record
    // is then named by its place in the file.
    const int idField = declaration.recordMark.isEmpty() ? -1 : oldFieldIndex(layout, declaration.recordMark.toLatin1().constData());
    QByteArray bytes;
    QStringList memos;
    qint64 running = 0;
    const int memoFields = oldMemoCount(layout);
    const QString shownName = declaration.shownNames.value(QString::fromLatin1(layout.file),
                                                          QString::fromLatin1(layout.file));
    while (reader->next(&bytes, &memos)) {
        // Counted from 0 and advanced for refused records too, so it stays the place in the file;
        // the messages show it plus 1.
        const qint64 number = running++;
        ++summary.read;
        QString why;
        QVariantList values = decodeOldRecord(layout, bytes, memos, &why);
        // A record without its memos is written with them empty, and named.
        if (!values.isEmpty() && memos.size() < memoFields) {
            const QString id = idField >= 0 ? values[idField].toString().trimmed() : QString();
            summary.memosNotRead << (id.isEmpty() ? QStringLiteral("%1. zapis").arg(number + 1) : id);
        }
        // An empty list means the record could not be decoded, with the reason in `why`. It is
        // refused before the hooks, which therefore see decoded values only.
        if (values.isEmpty()) {
            ++summary.refused;
            if (summary.errors.size() < kRefusalsKept)
                summary.errors << QStringLiteral("%1. zapis: %2").arg(number + 1).arg(why);
            continue;
        }
        OldRecord record{.session = *session, .dictionary = *declaration.dictionary, .layout = layout, .values = values,
                         .number = number, .hashPassword = hasher, .summary = summary};
        // The program's hook runs before the row is filled and may mark the record as skipped or
        // refused. When it sets both, the skip wins and no error line is written.
        if (declaration.convert)
            declaration.convert(record);
        if (record.skip || !record.refusal.isEmpty()) {
            if (record.skip) {
                ++summary.skippedByRule;
            } else {
                ++summary.refused;
                if (summary.errors.size() < kRefusalsKept)
                    summary.errors << QStringLiteral("%1. zapis: %2").arg(number + 1).arg(record.refusal);
            }
            if (progress)
                progress(shownName, summary.read, total);
            continue;
        }
        fill(row, layout, values);
        // The first record gets XXX-0000000 and the twelfth XXX-0000011. Refused records use up
        // their number, so the numbers can have gaps but follow the file.
        if (numbered)
            row.set("RECNO", QStringLiteral("XXX-%1").arg(number, 7, 10, QLatin1Char('0')));
        // Comes after fill and the numbering, so the hook finds a filled row and its values are
        // the last ones set.
        if (declaration.complete)
            declaration.complete(record, row);
        // row.refusal() tests true when every value was accepted; otherwise it is the error
        // itself, and no insert is tried.
        data::Result r = row.refusal() ? row.access().insert() : row.refusal();
        bool keptSeeded = false;
        // A duplicate key here is a setting the start seeded, not a refusal. In other tables a
        // duplicate goes on to the retry hook and, if that gives up, is counted as refused.
        if (!r && fillsSettings && r.code() == data::DuplicateKey)
            r = fillSeededSetting(row, &keptSeeded);
        // The hook gets the error and the number of the try, 1 after the first failed insert, and
        // returns true to have the row inserted again. The loop has no limit of its own, so the
        // hook must return false at some point. A row with a value its field refused is not
        // retried.
        for (int attempt = 1; !r && row.refusal() && declaration.retry && declaration.retry(record, row, r, attempt);
             ++attempt)
            r = row.access().insert();
        if (keptSeeded) {
            ++summary.skippedByRule;
        } else if (r) {
            ++summary.written;
        } else {
            ++summary.refused;
            if (summary.errors.size() < kRefusalsKept) {
                // Named by its animal, or by its place in the file where it has none.
                // The data layer's own Serbian words where it gave them (a value
                // its field cannot hold), else the engine's.
                const QString why = r.error().hasMessage() ? r.error().message().text : r.text();
                const QString id = idField >= 0 ? values[idField].toString() : QString();
                summary.errors << (id.trimmed().isEmpty() ? QStringLiteral("%1. zapis: %2").arg(number + 1).arg(why)
                                                : id + QLatin1Char('#') + why);
            }
        }
        // Runs for a record whose insert was refused as well, but not for one that failed to
        // decode or that convert turned away. Its error ends the file and undoes the transaction.
        if (declaration.afterRecord)
            if (data::Result r = declaration.afterRecord(record); !r) {
                reader->close();
                return r;
            }
        if (progress)
            progress(shownName, summary.read, total);
    }
    reader->close();
    return {};
}

// Runs `work` in a transaction of its own: committed when it succeeds, undone otherwise.
static data::Result inOwnTransaction(data::Session &session, const std::function<data::Result()> &work)
{
    data::Transaction tx(session);
    data::Result r = tx.started();
    // The work is not run when the transaction did not start; a failed commit is returned as the
    // result.
    if (r)
        r = work();
    if (r)
        return tx.commit();
    (void)tx.rollback();   // the work's error is the one to report
    return r;
}

// Each file in a transaction of its own, then the finish in another: the
// files taken over before a failure stay in (their tables hold rows, so a
// second run leaves them alone and goes on with the rest).
MigrationResult OldDataMigration::Private::runPerFile(const QString &folder, const QList<const OldFileLayout *> &layouts,
                                                      MigrationResult &out)
{
    for (int i = 0; i < layouts.size(); ++i) {
        // out.files[i] belongs to layouts[i]: run adds one summary per layout in the same order,
        // and the loops here and there count on it.
        if (!out.files[i].present || out.files[i].skipped)
            continue;
        MigrationFileSummary &summary = out.files[i];
        const MigrationFileSummary before = summary;
        out.result = inOwnTransaction(*session, [&] { return migrateFile(folder, *layouts[i], summary); });
        if (!out.result) {
            // The rollback took the file's rows away, so its counts go back too: 300 rows written
            // before the failure show as 0, with the error as the only line added.
            summary = before;
            summary.errors << out.result.text();
            return out;
        }
    }
    // Runs even when no file had to be taken over. Its failure undoes only its own work; the files
    // are committed by then.
    if (declaration.finish)
        out.result = inOwnTransaction(*session, [&] { return declaration.finish(*session); });
    return out;
}

OldDataMigration::OldDataMigration(data::Session &session, const OldFileMigration &declaration)
    : d(std::make_unique<Private>())
{
    d->session = &session;
    d->declaration = declaration;
}

// Defined here, where Private is a complete type, as the unique_ptr needs to delete it.
OldDataMigration::~OldDataMigration() = default;

// To be called before run or fileNames; a null reader is not checked for.
void OldDataMigration::setReader(std::unique_ptr<OldFileReader> reader)
{
    d->reader = std::move(reader);
}

void OldDataMigration::setProgress(std::function<void(const QString &, qint64, qint64)> progress)
{
    d->progress = std::move(progress);
}

// Replaces the default hash function; it is handed to the program's hooks with each record.
void OldDataMigration::setPasswordHasher(std::function<QString(const QString &)> hasher)
{
    d->hasher = std::move(hasher);
}

/*
** Checks before anything is written: the folder holds at least one old file;
** a file whose table holds rows already is skipped (the settings aside). Then
** all files are taken over in one transaction, so a failure that is not a
** refused row (a table that cannot be made, a lost connection) leaves the
** database as it was. Refused rows (a duplicate animal, a value the column
** does not take) are counted per file and the run goes on.
*/
MigrationResult OldDataMigration::run(const QString &folderText)
{
    MigrationResult out;
    const QString folder = core::rightTrimmed(folderText);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        out.result = data::Error(data::TableMissing, QStringLiteral("Folder \"%1\" ne postoji.").arg(folder));
        return out;
    }
    // A declaration that declares nothing gives an empty list and ends below as a folder without
    // old files.
    const QList<const OldFileLayout *> layouts = d->declaration.declared() ? d->declaration.layouts()
                                                                            : QList<const OldFileLayout *>();
    bool any = false;
    for (const OldFileLayout *layout : layouts) {
        MigrationFileSummary s;
        s.file = QString::fromLatin1(layout->file);
        s.table = QString::fromLatin1(layout->table);
        s.fileName = d->reader->fileName(*layout);
        // Has to look in the same folder migrateFile opens, by the same fileFolder rule.
        s.present = d->reader->exists(d->declaration.fileFolder ? d->declaration.fileFolder(folder, *layout) : folder,
                                      *layout);
        any = any || s.present;
        out.files << s;
    }
    if (!any) {
        out.result = data::Error(data::TableMissing,
                                 QStringLiteral("U folderu \"%1\" nema datoteka starog programa.").arg(folder));
        return out;
    }

    // Every table is opened (made when missing). A file whose table already
    // holds rows is left alone (a second run adds nothing twice; the locked
    // periods' window, say, seeds its table); the summary names it.
    for (int i = 0; i < layouts.size(); ++i) {
        for (const QString &label : d->targetsOf(*layouts[i])) {
            const data::TableDef *def = d->table(label);
            if (!def) {
                out.result = data::Error(data::TableMissing, QStringLiteral("Tabela %1 ne postoji.").arg(label));
                return out;
            }
            if (data::Result r = d->session->access(*def).open(); !r) {
                out.result = r;
                return out;
            }
        }
        // Only the file's own table is counted; rows in the tables it also feeds do not skip it.
        // The counts are taken before any file is written, so two files going into one empty table
        // are both taken over.
        const QString label = QString::fromLatin1(layouts[i]->table);
        if (!out.files[i].present || d->isSettings(*layouts[i])
            || d->declaration.filledAlways.contains(QString::fromLatin1(layouts[i]->file), Qt::CaseInsensitive))
            continue;
        qint64 rows = 0;
        if (data::Result r = d->rowCount(label, &rows); !r) {
            out.result = r;
            return out;
        }
        if (rows > 0) {
            out.files[i].skipped = true;
            // Two files can share a table, which is named once.
            if (!out.nonEmptyTables.contains(label))
                out.nonEmptyTables << label;
        }
    }

    if (d->declaration.transactionPerFile)
        return d->runPerFile(folder, layouts, out);
    data::Transaction tx(*d->session);
    if (out.result = tx.started(); !out.result)
        return out;
    for (int i = 0; i < layouts.size(); ++i) {
        if (!out.files[i].present || out.files[i].skipped)
            continue;
        if (data::Result r = d->migrateFile(folder, *layouts[i], out.files[i]); !r) {
            (void)tx.rollback();   // the file's error is the one to report
            out.result = r;
            return out;
        }
    }
    if (d->declaration.finish) {
        out.result = d->declaration.finish(*d->session);
        if (!out.result) {
            (void)tx.rollback();   // the program's error is the one to report
            return out;
        }
    }
    // After a failure or a rollback the summaries still hold the counts reached, so `result` must
    // be read before them.
    out.result = tx.commit();
    return out;
}

QStringList OldDataMigration::summaryLines(const MigrationResult &result)
{
    QStringList lines;
    // One line per file, its errors and unread memos indented beneath. With 100 read, 90 written,
    // 8 refused and 2 left out, the line shows all four; the last part is dropped when it is 0.
    for (const MigrationFileSummary &f : result.files) {
        if (!f.present) {
            lines << (f.fileName.isEmpty() || f.fileName == f.file
                          ? QStringLiteral("%1: nema datoteke").arg(f.file)
                          : QStringLiteral("%1: nema datoteke %2").arg(f.file, f.fileName));
            continue;
        }
        if (f.skipped) {
            lines << QStringLiteral("%1 -> %2: preskočeno, tabela već ima podatke").arg(f.file, f.table);
            continue;
        }
        QString line = QStringLiteral("%1 -> %2: pročitano %3, upisano %4, odbijeno %5")
                           .arg(f.file, f.table)
                           .arg(f.read)
                           .arg(f.written)
                           .arg(f.refused);
        if (f.skippedByRule > 0)
            line += QStringLiteral(", izostavljeno po pravilu %1").arg(f.skippedByRule);
        lines << line;
        for (const QString &e : f.errors)
            lines << QStringLiteral("    ") + e;
        if (!f.memosNotRead.isEmpty())
            lines << QStringLiteral("    memo polja nisu pročitana (upisana su prazna): ") + f.memosNotRead.join(QStringLiteral(", "));
    }
    return lines;
}

// The names come from the reader in layout order, whether or not the files exist.
QStringList OldDataMigration::fileNames() const
{
    QStringList names;
    if (d->declaration.declared())
        for (const OldFileLayout *layout : d->declaration.layouts())
            names << d->reader->fileName(*layout);
    return names;
}

// Makes sure the owner has a closed show in the year, and the year a show of its own. Two owners
// of one year give two rows in SMOTRAN and one in SMOTRAO. It opens no transaction: if the second
// insert fails, the caller has to undo the first, as the next call would find the owner's row and
// return before the year's. Both tables must be in the dictionary.
data::Result addYearShowOfOwner(data::Session &session, const data::Dictionary &dictionary, int year,
                                const QVariant &owner, qint32 showDate)
{
    OldDataRow ownerShow(session, *dictionary.table("SMOTRAN"));
    auto keyOfOwner = [&] {
        ownerShow.clear();
        ownerShow.set("GODINA", year);
        ownerShow.set("OZNAKA", 1);
        ownerShow.set("SH_VLASNIKA", owner);
    };
    keyOfOwner();
    if (!ownerShow.refusal())
        return ownerShow.refusal();
    data::Result found = ownerShow.access().fetch(ownerShow.def().keyIndex("PO_OZNACI"));
    if (found)
        return {};
    // Only "not found" leads on to the insert; another error of the look-up is passed back, not
    // taken for a missing row.
    if (found.code() != data::RecordNotFound)
        return found;
    // Clears and keys the row again after the look-up, so the insert starts from known contents.
    keyOfOwner();
    ownerShow.set("DATUM", showDate);
    ownerShow.set("ZAVRSEN", 1);
    if (!ownerShow.refusal())
        return ownerShow.refusal();
    if (data::Result r = ownerShow.access().insert(); !r)
        return r;

    OldDataRow yearShow(session, *dictionary.table("SMOTRAO"));
    yearShow.clear();
    yearShow.set("GODINA", year);
    yearShow.set("OZNAKA", 1);
    if (!yearShow.refusal())
        return yearShow.refusal();
    found = yearShow.access().fetch(yearShow.def().keyIndex("PO_OZNACI"));
    if (found)
        return {};
    if (found.code() != data::RecordNotFound)
        return found;
    // The year's show is dated 1 January; a year of 0 or less gives the date 0.
    yearShow.set("DATUM", year > 0 ? core::dayNumber(year, 1, 1) : 0);
    yearShow.set("OPIS", QStringLiteral("Smotra"));
    yearShow.set("ZAKLJUCANA", 1);
    return yearShow.refusal() ? yearShow.access().insert() : yearShow.refusal();
}

// Checks a declaration against its dictionary without touching a database. A missing table is
// listed by its name alone, a field without a column as TABLE.FIELD; an empty list means that
// every carried field has its column.
QStringList unmappedOldFields(const OldFileMigration &declaration)
{
    QStringList out;
    if (!declaration.declared())
        return out;
    for (const OldFileLayout *layout : declaration.layouts()) {
        const data::TableDef *t = declaration.dictionary->table(layout->table);
        if (!t) {
            out << QString::fromLatin1(layout->table);
            continue;
        }
        for (int i = 0; i < layout->fieldCount; ++i)
            if (!notCarried(*layout, layout->fields[i].name) && t->fieldIndex(layout->fields[i].name) < 0)
                out << QString::fromLatin1(layout->table) + QLatin1Char('.') + QString::fromLatin1(layout->fields[i].name);
    }
    return out;
}

} // namespace common
