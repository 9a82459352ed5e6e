/*
 * Gathers what is particular to Krave in the old-data migration into one OldFileMigration, as
 * settings and function pointers for the shared engine. One hook corrects old values in place, one
 * writes show rows from a commission record, and one completes those rows with SQL. The hooks keep
 * no state between records: session, values and error counts arrive in OldRecord, and a show that
 * already exists is recognised by fetching it from the database.
 */
#include "kravemigration.h"

#include "kraveoldfiles.h"
#include "families/cattle/dictionary/schemasteps.h"

#include "krave_dict/dictionary.h"

#include "platform/core/daynumber.h"
#include "platform/data/dialect.h"
#include "platform/data/schemaupgrade.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace krave {

namespace {

using common::OldDataRow;
using common::OldRecord;

constexpr qint32 kFirstJanuary1901 = 36528;
constexpr int kLifetimeFatLimit = 31000;
constexpr int kShowErrorsKept = 20;

// These names are the same in the old commission record and in SMOTRAS, so one name both reads and
// writes. HBSPISAK is left out because it is stored under another name, JUNICA.
const char *const kShowFields[] = {"REDBR", "SH_MESTA", "DATUMSMOTRE", "SH_VLASNIKA", "IME_GRLA", "TETOVIR_GR",
                                   "HB", "IDG", "DATUM", "KNJIGA", "GODREG", "REGBR", "OTAC", "TM", "HBMAJKE", "IDM",
                                   "OKVIR", "FORMA", "MUSKULOZ", "VIME", "KLASA", "RASA", "DATUM_T", "MATBR", "IME",
                                   "NAZIV"};

// The label must be a table of the dictionary, as the pointer found is dereferenced untested.
const data::TableDef &migrationTable(const char *label)
{
    return *dictionary().table(label);
}

// The rules of single files that apply to the old values themselves.
void convertRecord(OldRecord &record)
{
    if (record.isFile("grla")) {
        QVariant &birth = record.value("DATUM");
        if (birth.toInt() == 0)
            birth = kFirstJanuary1901;
        // value() gives a reference, so assigning changes the record itself: 31250 becomes 31000,
        // while 31000 and less stay.
        QVariant &fat = record.value("UKMM");
        if (fat.toInt() > kLifetimeFatLimit)
            fat = kLifetimeFatLimit;
    } else if (record.isFile("bikovi")) {
        QVariant &breed = record.value("RASA");
        breed = oldBullBreedCode(breed.toString());
    } else if (record.isFile("asist")) {
        QVariant &password = record.value("LOZINKA");
        // An empty password stays empty instead of becoming the hash of an empty text.
        const QString typed = password.toString();
        password = typed.isEmpty() ? QString() : record.hashPassword(typed);
    }
}

/*
** Each commission record of a cow is also a show row. Every year of such
** records becomes one locked show numbered 1 (SMOTRAO, dated 1 January) with
** one completed per-owner show (SMOTRAN) for each owner that had animals in
** it; the year's show is looked for only when an owner's show was added.
*/
data::Result addShowRows(OldRecord &record)
{
    if (!record.isFile("kzkrave"))
        return {};
    const qint32 showDate = record.value("DATUMSMOTRE").toInt();
    const QDate date = core::dateOf(showDate);
    // Records without a valid date all gather in the show of year 0.
    const int year = date.isValid() ? date.year() : 0;
    const QVariant owner = record.value("SH_VLASNIKA");

    OldDataRow show(record.session, migrationTable("SMOTRAS"));
    show.clear();
    for (const char *name : kShowFields)
        show.set(name, record.value(name));
    show.set("JUNICA", record.value("HBSPISAK"));
    show.set("GODINA", year);
    show.set("OZNAKA", 1);
    // A refused show row is counted and the work goes on, so its owner's and year's shows are
    // still made. Only the first 20 messages are kept; failures further down are returned to the
    // caller instead.
    if (data::Result r = show.access().insert(); !r) {
        ++record.summary.refused;
        if (record.summary.errors.size() < kShowErrorsKept)
            record.summary.errors << QStringLiteral("SMOTRAS: ") + r.text();
    }

    OldDataRow ownerShow(record.session, migrationTable("SMOTRAN"));
    ownerShow.clear();
    ownerShow.set("GODINA", year);
    ownerShow.set("OZNAKA", 1);
    ownerShow.set("SH_VLASNIKA", owner);
    // The key fields set above are what the fetch searches by. With two cows of one owner shown on
    // 10 May and 2 June 2004, the first adds all three rows and the second stops here after its
    // SMOTRAS row.
    const int byMark = ownerShow.def().keyIndex("PO_OZNACI");
    data::Result found = ownerShow.access().fetch(byMark);
    if (found)
        return {};
    // Only "not found" means the row may be added; any other code is a real failure.
    if (found.code() != data::RecordNotFound)
        return found;
    ownerShow.clear();
    ownerShow.set("GODINA", year);
    ownerShow.set("OZNAKA", 1);
    ownerShow.set("SH_VLASNIKA", owner);
    // The date comes from the owner's first record read in that year; later ones do not change it.
    ownerShow.set("DATUM", showDate);
    ownerShow.set("ZAVRSEN", 1);
    if (data::Result r = ownerShow.access().insert(); !r)
        return r;

    OldDataRow yearShow(record.session, migrationTable("SMOTRAO"));
    yearShow.clear();
    yearShow.set("GODINA", year);
    yearShow.set("OZNAKA", 1);
    found = yearShow.access().fetch(yearShow.def().keyIndex("PO_OZNACI"));
    if (found)
        return {};
    if (found.code() != data::RecordNotFound)
        return found;
    // Year 0 has no 1 January to number, so its show gets day 0.
    yearShow.set("DATUM", year > 0 ? core::dayNumber(year, 1, 1) : 0);
    yearShow.set("OPIS", QStringLiteral("Smotra"));
    yearShow.set("ZAKLJUCANA", 1);
    return yearShow.access().insert();
}

// The show rows' columns the old program did not keep: the regional office
// of the show's place, then what the schema step of the shows derives.
data::Result finishShows(data::Session &session)
{
    data::UpgradeContext context(session, QStringLiteral("VezaSQL"));
    // MAX reduces the subquery to one value even if several places share the code, and COALESCE
    // gives 0 where no place matches.
    if (data::Result r = context.exec(session.dialect().update(
            QStringLiteral("{SMOTRAS}"), QStringLiteral("S"),
            QStringLiteral("SH_SLUZBE = COALESCE((SELECT MAX(M.SH_SLUZBE) FROM {MESTA} M WHERE M.SH_MESTA = S.SH_MESTA), 0)"),
            QString()));
        !r)
        return r;
    Internal::fillShowColumns(context);
    return {};
}

} // namespace

QString oldBullBreedCode(const QString &breedText)
{
    // No beginning is the start of another, so the order does not matter. "HOLSTEIN" gives HF, but
    // "Holstein" matches nothing and comes back as it is.
    static const std::pair<const char *, const char *> codes[] = {{"SIM", "SIM"},  {"HOL", "HF"},  {"BROW", "BS"},
                                                                  {"LIMU", "LIM"}, {"SARO", "SAR"}, {"MONB", "MB"},
                                                                  {"MONT", "MF"}};
    for (const auto &[beginning, code] : codes)
        if (breedText.startsWith(QLatin1String(beginning), Qt::CaseSensitive))
            return QString::fromLatin1(code);
    return breedText;
}

common::OldFileMigration oldFileMigration()
{
    common::OldFileMigration m;
    m.layouts = &oldFileLayouts;
    m.dictionary = &dictionary();
    m.settingsTable = QStringLiteral("Paramet");
    m.numberedFiles = {QStringLiteral("stavkef"), QStringLiteral("fpromene")};
    // Must name the tables addShowRows writes, for the same file; a table added there belongs here
    // too.
    m.alsoFeeds = [](const common::OldFileLayout &layout) {
        return qstricmp(layout.file, "kzkrave") == 0
                   ? QStringList{QStringLiteral("SMOTRAS"), QStringLiteral("SMOTRAN"), QStringLiteral("SMOTRAO")}
                   : QStringList();
    };
    m.convert = &convertRecord;
    m.afterRecord = &addShowRows;
    m.finish = &finishShows;
    m.recordMark = QStringLiteral("IDG");
    m.folderExample = QStringLiteral("D:\\Dravena\\Grla");
    m.okCaption.clear();   // OK is its icon, with its tip
    return m;
}

} // namespace krave
