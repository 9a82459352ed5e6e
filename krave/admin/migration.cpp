#include "migration.h"

#include "oldfiles.h"
#include "common/frame/passwordhash.h"
#include "schemasteps.h"

#include "krave_dict/dictionary.h"

#include "platform/core/daynumber.h"
#include "platform/core/serbiantext.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/schemaupgrade.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QDir>

#include <vector>

namespace krave {

namespace {

constexpr int kErrorsKept = 20;
constexpr qint32 kFirstJanuary1901 = 36528;
constexpr int kLifetimeFatLimit = 31000;

// A table's record buffer, its fields set by name.
class Row
{
public:
    Row(data::Session &session, const data::TableDef &def) : m_access(session.access(def)), m_def(def) {}
    data::TableAccess &access() const { return m_access; }
    const data::TableDef &def() const { return m_def; }
    void clear() { m_access.clearBuffer(); }
    // Sets a field from a value; day numbers go into DATE fields as dates.
    bool set(const char *name, const QVariant &value)
    {
        const int i = m_def.fieldIndex(name);
        if (i < 0)
            return false;
        data::setFieldValue(m_def, m_access.buffer(), i, value);
        return true;
    }

private:
    data::TableAccess &m_access;
    const data::TableDef &m_def;
};

int fieldOf(const OldFileLayout &layout, const char *name)
{
    for (int i = 0; i < layout.fieldCount; ++i)
        if (qstricmp(layout.fields[i].name, name) == 0)
            return i;
    return -1;
}

bool notCarried(const OldFileLayout &layout, const char *field)
{
    const QStringList skipped = QString::fromLatin1(layout.notCarried).split(QLatin1Char(','), Qt::SkipEmptyParts);
    return skipped.contains(QString::fromLatin1(field), Qt::CaseInsensitive);
}

bool isFile(const OldFileLayout &layout, const char *file)
{
    return qstricmp(layout.file, file) == 0;
}

const char *const kShowFields[] = {"REDBR", "SH_MESTA", "DATUMSMOTRE", "SH_VLASNIKA", "IME_GRLA", "TETOVIR_GR",
                                   "HB", "IDG", "DATUM", "KNJIGA", "GODREG", "REGBR", "OTAC", "TM", "HBMAJKE", "IDM",
                                   "OKVIR", "FORMA", "MUSKULOZ", "VIME", "KLASA", "RASA", "DATUM_T", "MATBR", "IME",
                                   "NAZIV"};

} // namespace

QString oldBullBreedCode(const QString &breedText)
{
    static const std::pair<const char *, const char *> codes[] = {{"SIM", "SIM"},  {"HOL", "HF"},  {"BROW", "BS"},
                                                                  {"LIMU", "LIM"}, {"SARO", "SAR"}, {"MONB", "MB"},
                                                                  {"MONT", "MF"}};
    for (const auto &[beginning, code] : codes)
        if (breedText.startsWith(QLatin1String(beginning), Qt::CaseSensitive))
            return QString::fromLatin1(code);
    return breedText;
}

struct OldDataMigration::Private
{
    data::Session *session = nullptr;
    std::unique_ptr<OldFileReader> reader = std::make_unique<FlatOldFileReader>();
    std::function<void(const QString &, qint64, qint64)> progress;
    std::function<QString(const QString &)> hasher = common::hashPassword;

    const data::TableDef &table(const char *label) const { return *dictionary().table(label); }

    QStringList targetsOf(const OldFileLayout &layout) const
    {
        QStringList t{QString::fromLatin1(layout.table)};
        if (isFile(layout, "kzkrave"))
            t << QStringLiteral("SMOTRAS") << QStringLiteral("SMOTRAN") << QStringLiteral("SMOTRAO");
        return t;
    }

    data::Result rowCount(const QString &label, qint64 *count)
    {
        data::Statement s(*session, QStringLiteral("SELECT COUNT(*) FROM {%1}").arg(label));
        if (data::Result r = s.exec(); !r)
            return r;
        *count = s.next() ? s.value(0).toLongLong() : 0;
        while (s.next()) {
        }
        return {};
    }

    void convert(const OldFileLayout &layout, QVariantList &values, qint64 running);
    void fill(Row &row, const OldFileLayout &layout, const QVariantList &values);
    data::Result addShowRows(const OldFileLayout &layout, const QVariantList &values, MigrationFileSummary &summary);
    data::Result migrateFile(const QString &folder, const OldFileLayout &layout, MigrationFileSummary &summary);
};

// The rules of single files that apply to the old values themselves.
void OldDataMigration::Private::convert(const OldFileLayout &layout, QVariantList &values, qint64 running)
{
    Q_UNUSED(running);
    if (isFile(layout, "grla")) {
        const int birth = fieldOf(layout, "DATUM");
        if (values[birth].toInt() == 0)
            values[birth] = kFirstJanuary1901;
        const int fat = fieldOf(layout, "UKMM");
        if (values[fat].toInt() > kLifetimeFatLimit)
            values[fat] = kLifetimeFatLimit;
    } else if (isFile(layout, "bikovi")) {
        const int breed = fieldOf(layout, "RASA");
        values[breed] = oldBullBreedCode(values[breed].toString());
    } else if (isFile(layout, "asist")) {
        const int password = fieldOf(layout, "LOZINKA");
        const QString typed = values[password].toString();
        values[password] = typed.isEmpty() ? QString() : hasher(typed);
    }
}

// A new row: cleared, then every old field into the column of the same name.
void OldDataMigration::Private::fill(Row &row, const OldFileLayout &layout, const QVariantList &values)
{
    row.clear();
    for (int i = 0; i < layout.fieldCount; ++i)
        if (!notCarried(layout, layout.fields[i].name))
            row.set(layout.fields[i].name, values[i]);
}

/*
** Each commission record of a cow is also a show row. Every year of such
** records becomes one locked show numbered 1 (SMOTRAO, dated 1 January) with
** one completed per-owner show (SMOTRAN) for each owner that had animals in
** it; the year's show is looked for only when an owner's show was added.
*/
data::Result OldDataMigration::Private::addShowRows(const OldFileLayout &layout, const QVariantList &values,
                                                    MigrationFileSummary &summary)
{
    const qint32 showDate = values[fieldOf(layout, "DATUMSMOTRE")].toInt();
    const QDate date = core::dateOf(showDate);
    const int year = date.isValid() ? date.year() : 0;
    const QVariant owner = values[fieldOf(layout, "SH_VLASNIKA")];

    Row show(*session, table("SMOTRAS"));
    show.clear();
    for (const char *name : kShowFields)
        show.set(name, values[fieldOf(layout, name)]);
    show.set("JUNICA", values[fieldOf(layout, "HBSPISAK")]);
    show.set("GODINA", year);
    show.set("OZNAKA", 1);
    if (data::Result r = show.access().insert(); !r) {
        ++summary.refused;
        if (summary.errors.size() < kErrorsKept)
            summary.errors << QStringLiteral("SMOTRAS: ") + r.text();
    }

    Row ownerShow(*session, table("SMOTRAN"));
    ownerShow.clear();
    ownerShow.set("GODINA", year);
    ownerShow.set("OZNAKA", 1);
    ownerShow.set("SH_VLASNIKA", owner);
    const int byMark = ownerShow.def().keyIndex("PO_OZNACI");
    data::Result found = ownerShow.access().fetch(byMark);
    if (found)
        return {};
    if (found.code() != data::RecordNotFound)
        return found;
    ownerShow.clear();
    ownerShow.set("GODINA", year);
    ownerShow.set("OZNAKA", 1);
    ownerShow.set("SH_VLASNIKA", owner);
    ownerShow.set("DATUM", showDate);
    ownerShow.set("ZAVRSEN", 1);
    if (data::Result r = ownerShow.access().insert(); !r)
        return r;

    Row yearShow(*session, table("SMOTRAO"));
    yearShow.clear();
    yearShow.set("GODINA", year);
    yearShow.set("OZNAKA", 1);
    found = yearShow.access().fetch(yearShow.def().keyIndex("PO_OZNACI"));
    if (found)
        return {};
    if (found.code() != data::RecordNotFound)
        return found;
    yearShow.set("DATUM", year > 0 ? core::dayNumber(year, 1, 1) : 0);
    yearShow.set("OPIS", QStringLiteral("Smotra"));
    yearShow.set("ZAKLJUCANA", 1);
    return yearShow.access().insert();
}

data::Result OldDataMigration::Private::migrateFile(const QString &folder, const OldFileLayout &layout,
                                                    MigrationFileSummary &summary)
{
    QString error;
    if (!reader->open(folder, layout, &error)) {
        summary.errors << error;
        return {};
    }
    const qint64 total = reader->recordCount();
    // The old settings replace the rows the program's start seeded, but only
    // when the old file holds some: otherwise the organisation keeps its own.
    if (isFile(layout, "paramet") && total > 0) {
        data::Statement clear(*session, QStringLiteral("DELETE FROM {Paramet}"));
        if (data::Result r = clear.exec(); !r) {
            reader->close();
            return r;
        }
    }
    Row row(*session, table(layout.table));
    const bool numbered = isFile(layout, "stavkef") || isFile(layout, "fpromene");
    QByteArray record;
    QStringList memos;
    qint64 running = 0;
    while (reader->next(&record, &memos)) {
        const qint64 number = running++;
        ++summary.read;
        QString why;
        QVariantList values = decodeOldRecord(layout, record, memos, &why);
        if (values.isEmpty()) {
            ++summary.refused;
            if (summary.errors.size() < kErrorsKept)
                summary.errors << QStringLiteral("%1. zapis: %2").arg(number + 1).arg(why);
            continue;
        }
        convert(layout, values, number);
        fill(row, layout, values);
        if (numbered)
            row.set("RECNO", QStringLiteral("XXX-%1").arg(number, 7, 10, QLatin1Char('0')));
        if (data::Result r = row.access().insert(); r) {
            ++summary.written;
        } else {
            ++summary.refused;
            if (summary.errors.size() < kErrorsKept) {
                const QString id = fieldOf(layout, "IDG") >= 0 ? values[fieldOf(layout, "IDG")].toString() : QString();
                summary.errors << (id.isEmpty() ? r.text() : id + QLatin1Char('#') + r.text());
            }
        }
        if (isFile(layout, "kzkrave"))
            if (data::Result r = addShowRows(layout, values, summary); !r) {
                reader->close();
                return r;
            }
        if (progress)
            progress(QString::fromLatin1(layout.file), summary.read, total);
    }
    reader->close();
    return {};
}

OldDataMigration::OldDataMigration(data::Session &session) : d(std::make_unique<Private>())
{
    d->session = &session;
}

OldDataMigration::~OldDataMigration() = default;

void OldDataMigration::setReader(std::unique_ptr<OldFileReader> reader)
{
    d->reader = std::move(reader);
}

void OldDataMigration::setProgress(std::function<void(const QString &, qint64, qint64)> progress)
{
    d->progress = std::move(progress);
}

void OldDataMigration::setPasswordHasher(std::function<QString(const QString &)> hasher)
{
    d->hasher = std::move(hasher);
}

/*
** Checks before anything is written: the folder holds at least one old file;
** a file whose table holds rows already is skipped (Paramet aside). Then all
** files are taken over in one transaction, so a failure that is not a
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
    const QList<const OldFileLayout *> layouts = oldFileLayouts();
    bool any = false;
    for (const OldFileLayout *layout : layouts) {
        MigrationFileSummary s;
        s.file = QString::fromLatin1(layout->file);
        s.table = QString::fromLatin1(layout->table);
        s.present = d->reader->exists(folder, *layout);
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
    // periods' window, say, seeds ZPER); the summary names it.
    for (int i = 0; i < layouts.size(); ++i) {
        for (const QString &label : d->targetsOf(*layouts[i])) {
            data::TableAccess &access = d->session->access(d->table(label.toLatin1().constData()));
            if (data::Result r = access.open(); !r) {
                out.result = r;
                return out;
            }
        }
        const QString label = QString::fromLatin1(layouts[i]->table);
        if (!out.files[i].present || label == QLatin1String("Paramet"))
            continue;
        qint64 rows = 0;
        if (data::Result r = d->rowCount(label, &rows); !r) {
            out.result = r;
            return out;
        }
        if (rows > 0) {
            out.files[i].skipped = true;
            if (!out.nonEmptyTables.contains(label))
                out.nonEmptyTables << label;
        }
    }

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
    // The show rows' columns the old program did not keep: the regional office
    // of the show's place, then what the schema step of the shows derives.
    data::UpgradeContext context(*d->session, QStringLiteral("VezaSQL"));
    out.result = context.exec(QStringLiteral("UPDATE {SMOTRAS} AS S SET SH_SLUZBE = COALESCE((SELECT MAX(M.SH_SLUZBE) "
                                             "FROM {MESTA} M WHERE M.SH_MESTA = S.SH_MESTA), 0)"));
    if (!out.result) {
        (void)tx.rollback();   // the update's error is the one to report
        return out;
    }
    Internal::fillShowColumns(context);
    out.result = tx.commit();
    return out;
}

QStringList OldDataMigration::summaryLines(const MigrationResult &result)
{
    QStringList lines;
    for (const MigrationFileSummary &f : result.files) {
        if (!f.present) {
            lines << QStringLiteral("%1: nema datoteke").arg(f.file);
            continue;
        }
        if (f.skipped) {
            lines << QStringLiteral("%1 -> %2: preskočeno, tabela već ima podatke").arg(f.file, f.table);
            continue;
        }
        lines << QStringLiteral("%1 -> %2: pročitano %3, upisano %4, odbijeno %5")
                     .arg(f.file, f.table)
                     .arg(f.read)
                     .arg(f.written)
                     .arg(f.refused);
        for (const QString &e : f.errors)
            lines << QStringLiteral("    ") + e;
    }
    return lines;
}

QStringList Internal::unmappedOldFields()
{
    QStringList out;
    for (const OldFileLayout *layout : oldFileLayouts()) {
        const data::TableDef *t = dictionary().table(layout->table);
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

} // namespace krave
