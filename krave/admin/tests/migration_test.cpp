// The migration from the previous program generation: record decoding, every
// conversion rule, the show rows of commission records, the checks before it
// starts and the summary per file.
#include "admintestsupport.h"

#include "krave/admin/kravemigration.h"
#include "krave/admin/kraveoldfiles.h"
#include "common/frame/passwordhash.h"
#include "common/schema/tests/support/oldrecords.h"

#include "platform/core/daynumber.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace {

using admintest::EngineTest;

// Finds a layout by its short name, such as grla. Both record() and write() go through it, so a
// record's bytes and the name of its file come from the same layout.
const krave::OldFileLayout &layout(const char *file)
{
    return schematest::layoutNamed(krave::oldFileLayouts(), file);
}

// A record of the file from field values by name; other fields 0 or blank.
QByteArray record(const char *file, const QVariantMap &values)
{
    return schematest::oldRecord(layout(file), values);
}

TEST(OldFiles, LayoutsMatchTheirRecordSizesAndTables)
{
    const QList<const krave::OldFileLayout *> all = krave::oldFileLayouts();
    // A layout added or removed changes this count, and with it the list of names that
    // TakesTheFilesOverInTheOrderOfTheirNames expects.
    ASSERT_EQ(all.size(), 37);
    for (const krave::OldFileLayout *l : all) {
        int size = 0;
        // Memo texts lie in a file of their own beside the records, so a memo field adds nothing
        // to the sum. The remaining sizes must fill the record exactly, or the fields after a
        // wrong one would be read from the wrong bytes.
        for (int i = 0; i < l->fieldCount; ++i)
            if (l->fields[i].type != krave::OldType::Memo)
                size += l->fields[i].size;
        EXPECT_EQ(size, l->recordSize) << l->file;
    }
    // No old field may be left over: one added to a layout has to be accounted for in the
    // migration's rules too, or it is listed here.
    EXPECT_EQ(common::unmappedOldFields(krave::oldFileMigration()), QStringList());
}

TEST(OldFiles, DecodesEveryFieldType)
{
    const krave::OldFileLayout &grla = layout("grla");
    const qint32 calving = core::dayNumber(2003, 2, 28);
    // The values probe the edges of the types: negative numbers must keep their sign, 60000 would
    // come back as -5536 from a signed 16-bit read, and the Serbian letters must survive the old
    // files' one-byte text. DATUM is left out on purpose, to see a missing date come back as 0.
    const QByteArray bytes = record("grla", {{"MATBR", -7},
                                             {"IDG", QStringLiteral("RS12345")},
                                             {"IME_GRLA", QStringLiteral("Šarulja Čačak")},
                                             {"DATUM_T", calving},
                                             {"RBR", -3},
                                             {"O1", 12.75},
                                             {"UKMLEKA", 60000},
                                             {"IMEOCENJIVACA", QStringLiteral("Đorđe")}});
    ASSERT_EQ(bytes.size(), 1060);
    const QVariantList v = krave::decodeOldRecord(grla, bytes);
    ASSERT_EQ(v.size(), grla.fieldCount);
    // Decoded values stand in the order of the layout's fields, so the index of the name is the
    // index of the value. An unknown name gives an invalid QVariant, which reads as 0 or as empty
    // text.
    auto at = [&](const char *name) {
        for (int i = 0; i < grla.fieldCount; ++i)
            if (qstrcmp(grla.fields[i].name, name) == 0)
                return v[i];
        return QVariant();
    };
    EXPECT_EQ(at("MATBR").toInt(), -7);
    EXPECT_EQ(at("IDG").toString(), QStringLiteral("RS12345"));
    EXPECT_EQ(at("IME_GRLA").toString(), QStringLiteral("Šarulja Čačak"));
    EXPECT_EQ(at("DATUM_T").toInt(), calving);
    EXPECT_EQ(at("RBR").toInt(), -3);
    EXPECT_DOUBLE_EQ(at("O1").toDouble(), 12.75);
    EXPECT_EQ(at("UKMLEKA").toInt(), 60000);
    EXPECT_EQ(at("IMEOCENJIVACA").toString(), QStringLiteral("Đorđe"));
    EXPECT_EQ(at("DATUM").toInt(), 0);

    // A packed date: day, month, year in two bytes; zero bytes are no date.
    const char packed[] = {28, 2, char(0xD3), 0x07};
    // The year is stored low byte first: 0xD3 + 256 * 0x07 = 211 + 1792 = 2003, so the four bytes
    // are 28 February 2003, the same day as calving.
    EXPECT_EQ(krave::oldDateToDay(packed), calving);
    const char none[] = {0, 0, 0, 0};
    EXPECT_EQ(krave::oldDateToDay(none), 0);
    // A record cut short, here to 100 of its 1060 bytes, gives an empty list and not the fields
    // that were still whole.
    EXPECT_TRUE(krave::decodeOldRecord(grla, bytes.left(100)).isEmpty());
}

TEST(OldFiles, BullBreedTextsBecomeCodes)
{
    // Only known names in capitals are turned into codes. Text that matches none, such as "hol" or
    // "BUŠA", is handed back unchanged and not blanked, so no breed is lost.
    const std::pair<const char *, const char *> cases[] = {
        {"HOLSTEIN-FRIZIJSKA", "HF"}, {"hol", "hol"},     {"SIMENTALSKA", "SIM"}, {"BROWN SWISS", "BS"},
        {"LIMUZIN", "LIM"},           {"SAROLE", "SAR"},  {"MONBELIJAR", "MB"},   {"MONTAFON", "MF"},
        {"BUŠA", "BUŠA"},             {"", ""}};
    for (const auto &[text, code] : cases)
        EXPECT_EQ(krave::oldBullBreedCode(QString::fromUtf8(text)), QString::fromUtf8(code)) << text;
}

class OldDataMigrationTest : public EngineTest
{
protected:
    QString oldFolder() const { return folder.filePath(QStringLiteral("stari")); }

    // The file is the records end to end, with no header or separator. The folder is made first
    // because QFile creates a file but not its directories. An empty list of records still leaves
    // a file that is present.
    void write(const char *file, const QList<QByteArray> &records)
    {
        QDir().mkpath(oldFolder());
        QFile f(krave::FlatOldFileReader::filePath(oldFolder(), layout(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QByteArray &r : records)
            f.write(r);
    }

    // One small old folder for several tests, with records chosen so that each meets a rule. Tests
    // count these records and compare their values, so a record added here changes the expected
    // rows, summaries and progress calls below.
    void writeOldData()
    {
        const qint32 june15 = core::dayNumber(2004, 6, 15);
        // UKMM lies above, at and just below the limit of 31000: 40000 is cut to it, while 31000
        // and 30999 stay. The last record repeats A1 with another owner and must be refused
        // without touching the first.
        write("grla", {record("grla", {{"IDG", "A1"}, {"SH_VLASNIKA", "0001"}, {"DATUM", 0}, {"UKMM", 40000},
                                       {"RASA", QStringLiteral("HOLŠTAJN-FRIZIJSKA RASA X")}}),
                       record("grla", {{"IDG", "A2"}, {"SH_VLASNIKA", "0001"}, {"DATUM", 70000}, {"UKMM", 31000},
                                       {"DATUM_T", 71000}, {"UKMLEKA", 65000}}),
                       record("grla", {{"IDG", "A3"}, {"SH_VLASNIKA", "0002"}, {"DATUM", 70001}, {"UKMM", 30999}}),
                       record("grla", {{"IDG", "A1"}, {"SH_VLASNIKA", "0009"}})});   // the same animal again
        write("bikovi", {record("bikovi", {{"HB", "B1"}, {"RASA", "HOLSTEIN"}}),
                         record("bikovi", {{"HB", "B2"}, {"RASA", "holstein"}}),
                         record("bikovi", {{"HB", "B3"}, {"RASA", "MONTAFON"}})});
        // Both lines carry the same BROJ, so only the RECNO made during the migration can tell
        // them apart.
        write("stavkef", {record("stavkef", {{"BROJ", 1}, {"OPIS", "prva"}}),
                          record("stavkef", {{"BROJ", 1}, {"OPIS", "druga"}})});
        // Owner 0001 comes twice, on 15 and 17 June, to show that an owner gets one row per show.
        // All four records lie in 2004 and so belong to one show, though their dates differ.
        write("kzkrave", {record("kzkrave", {{"SH_MESTA", "11000"}, {"DATUMSMOTRE", june15}, {"SH_VLASNIKA", "0001"},
                                             {"IDG", "A1"}, {"RASA", "RHF"}, {"HBSPISAK", 1}, {"DATUM_T", 71000}}),
                          record("kzkrave", {{"SH_MESTA", "11000"}, {"DATUMSMOTRE", june15}, {"SH_VLASNIKA", "0002"},
                                             {"IDG", "A3"}, {"RASA", "SIM"}}),
                          record("kzkrave", {{"SH_MESTA", "11000"}, {"DATUMSMOTRE", june15 + 1}, {"SH_VLASNIKA", "0003"},
                                             {"IDG", "A4"}, {"RASA", "SIM"}}),
                          record("kzkrave", {{"SH_MESTA", "11000"}, {"DATUMSMOTRE", june15 + 2}, {"SH_VLASNIKA", "0001"},
                                             {"IDG", "A2"}, {"RASA", "SIM"}})});
        write("mesta", {record("mesta", {{"SH_MESTA", "11000"}, {"NAZIV", "Beograd"}, {"SH_SLUZBE", 5}})});
        write("asist", {record("asist", {{"SHASIST", 1}, {"NAZIV", "Admin"}, {"ADMIN", 1}, {"LOZINKA", "tajna"}}),
                        record("asist", {{"SHASIST", 2}, {"NAZIV", "Bez lozinke"}})});
        write("paramet", {record("paramet", {{"RB", 1}, {"OPIS", "Naziv"}, {"PODACI", "Stara firma"}})});
        write("fnalog", {record("fnalog", {{"NALOG", "N1"}, {"DATUM", june15}})});
    }

    // The reference points into r, so the result must outlive it. A file without a summary fails
    // the test but still returns an empty one, since a function that returns a value cannot use a
    // fatal ASSERT.
    const krave::MigrationFileSummary &summaryOf(const krave::MigrationResult &r, const char *file)
    {
        for (const krave::MigrationFileSummary &s : r.files)
            if (s.file == QLatin1String(file))
                return s;
        static krave::MigrationFileSummary none;
        ADD_FAILURE() << file;
        return none;
    }
};

TEST_P(OldDataMigrationTest, ConvertsEveryRuleAndSummarisesPerFile)
{
    writeOldData();
    // The table has to exist before rows are put into it. These two rows stand for the seeded
    // settings, and must not cause the file to be skipped as rows in GRLA would.
    createTable("Paramet");
    exec(QStringLiteral("INSERT INTO {Paramet} (RB, OPIS, PODACI) VALUES (1, :o, :p)"),
         {{"o", "Naziv"}, {"p", ""}});
    exec(QStringLiteral("INSERT INTO {Paramet} (RB, OPIS, PODACI) VALUES (2, :o, :p)"), {{"o", "Adresa"}, {"p", ""}});

    krave::OldDataMigration migration(*session, krave::oldFileMigration());
    int progressCalls = 0;
    migration.setProgress([&](const QString &, qint64, qint64) { ++progressCalls; });
    // The blanks after the path must be ignored, or the folder would not be found.
    const krave::MigrationResult r = migration.run(oldFolder() + QStringLiteral("   "));
    ASSERT_TRUE(r.result) << r.result.text().toStdString();

    // Birth date 0 -> 1 January 1901; the lifetime fat clamp; the breed cut to 3.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, SH_VLASNIKA, DATUM, UKMM, RASA, DATUM_T, UKMLEKA FROM {GRLA} ORDER BY IDG")),
              (QStringList{QStringLiteral("A1|0001|36528|31000|HOL|0|0"), QStringLiteral("A2|0001|70000|31000||71000|65000"),
                           QStringLiteral("A3|0002|70001|30999||0|0")}));
    // The four records read split into three written and one refused. The refusal is told by its
    // animal: the text before the # is the IDG of the second A1.
    const krave::MigrationFileSummary &grla = summaryOf(r, "grla");
    EXPECT_EQ(grla.read, 4);
    EXPECT_EQ(grla.written, 3);
    EXPECT_EQ(grla.refused, 1);
    ASSERT_EQ(grla.errors.size(), 1);
    EXPECT_TRUE(grla.errors[0].startsWith(QStringLiteral("A1#")));

    // Letter case decides: HOLSTEIN becomes HF, while the lower-case holstein is kept as it was.
    EXPECT_EQ(rows(QStringLiteral("SELECT HB, RASA FROM {BIKOVI} ORDER BY HB")),
              (QStringList{QStringLiteral("B1|HF"), QStringLiteral("B2|holstein"), QStringLiteral("B3|MF")}));
    // RECNO is numbered from 0 in the order of the records, so sorting by it gives back the order
    // of the old file.
    EXPECT_EQ(rows(QStringLiteral("SELECT OPIS, RECNO FROM {StavkeF} ORDER BY RECNO")),
              (QStringList{QStringLiteral("prva|XXX-0000000"), QStringLiteral("druga|XXX-0000001")}));
    // A DATE of the old file becomes the day number of the same date.
    EXPECT_EQ(rows(QStringLiteral("SELECT NALOG FROM {FNalog}")), QStringList{QStringLiteral("N1")});

    // Commission records: show rows of the year, one locked show, one per owner.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, GODINA, OZNAKA, JUNICA, SH_SLUZBE, RASA, PRAVARASA FROM {SMOTRAS} ORDER BY IDG")),
              (QStringList{QStringLiteral("A1|2004|1|1|5|HF|RHF"), QStringLiteral("A2|2004|1|0|5|SIM|"),
                           QStringLiteral("A3|2004|1|0|5|SIM|"), QStringLiteral("A4|2004|1|0|5|SIM|")}));
    // Owner 0001 has the date of A1's record, 15 June; A2's record two days later adds no second
    // row. Owner 0003 keeps 16 June, so the date belongs to the owner's row and not to the whole
    // show.
    EXPECT_EQ(rows(QStringLiteral("SELECT GODINA, OZNAKA, SH_VLASNIKA, DATUM, ZAVRSEN FROM {SMOTRAN} ORDER BY SH_VLASNIKA")),
              (QStringList{QStringLiteral("2004|1|0001|%1|1").arg(core::dayNumber(2004, 6, 15)),
                           QStringLiteral("2004|1|0002|%1|1").arg(core::dayNumber(2004, 6, 15)),
                           QStringLiteral("2004|1|0003|%1|1").arg(core::dayNumber(2004, 6, 16))}));
    EXPECT_EQ(rows(QStringLiteral("SELECT GODINA, OZNAKA, OPIS, ZAKLJUCANA FROM {SMOTRAO}")),
              QStringList{QStringLiteral("2004|1|Smotra|1")});

    // Passwords are stored hashed; an empty one stays empty.
    const QStringList passwords = rows(QStringLiteral("SELECT SHASIST, LOZINKA FROM {Asist} ORDER BY SHASIST"));
    ASSERT_EQ(passwords.size(), 2);
    // Takes everything after the first bar, so a bar inside the stored hash would not cut it
    // short.
    const QString stored = passwords[0].section(QLatin1Char('|'), 1);
    EXPECT_NE(stored, QStringLiteral("tajna"));
    EXPECT_TRUE(common::isHashedPassword(stored));
    EXPECT_TRUE(common::passwordMatches(stored, QStringLiteral("tajna")));
    EXPECT_EQ(passwords[1], QStringLiteral("2|"));

    // The old settings replace the seeded ones.
    EXPECT_EQ(rows(QStringLiteral("SELECT RB, PODACI FROM {Paramet} ORDER BY RB")),
              QStringList{QStringLiteral("1|Stara firma")});

    // A file that is not in the folder still gets a summary, marked as not present, and a line of
    // its own in the text below.
    EXPECT_FALSE(summaryOf(r, "nalozi").present);
    EXPECT_EQ(summaryOf(r, "kzkrave").written, 4);
    // One call per record read, the refused A1 included, in the order grla, bikovi, stavkef,
    // kzkrave, mesta, asist, paramet, fnalog. Absent files add none.
    EXPECT_EQ(progressCalls, 4 + 3 + 2 + 4 + 1 + 2 + 1 + 1);
    const QStringList lines = krave::OldDataMigration::summaryLines(r);
    EXPECT_TRUE(lines.contains(QStringLiteral("grla -> GRLA: pročitano 4, upisano 3, odbijeno 1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("nalozi: nema datoteke nalozi.dat")));
}

// The files pass in the order of their short names, letter case aside: the
// order in which the user sees them go by and in which they are summed up.
TEST_P(OldDataMigrationTest, TakesTheFilesOverInTheOrderOfTheirNames)
{
    using namespace Qt::StringLiterals;
    writeOldData();
    krave::OldDataMigration migration(*session, krave::oldFileMigration());
    const krave::MigrationResult r = migration.run(oldFolder());
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    QStringList summed;
    for (const krave::MigrationFileSummary &s : r.files)
        summed << s.file;
    // All 37 names are expected though writeOldData() makes only eight files. PEDN and PEDS show
    // that case is put aside: by character code, capitals would come before asist.
    EXPECT_EQ(summed, QStringList({u"asist"_s, u"bikovi"_s, u"fakture"_s, u"fmast"_s, u"fmleko"_s, u"fnalog"_s,
                                   u"fpromene"_s, u"grla"_s, u"knjige"_s, u"kzjune"_s, u"kzkrave"_s, u"lecenje"_s,
                                   u"mesta"_s, u"metode"_s, u"nalozi"_s, u"nkzj"_s, u"nkzk"_s, u"nuplat"_s,
                                   u"osemen"_s, u"paramet"_s, u"PEDN"_s, u"PEDS"_s, u"pisma"_s, u"podmlad"_s,
                                   u"promene"_s, u"rase"_s, u"remark"_s, u"rizl"_s, u"sluzbe"_s, u"stavkef"_s,
                                   u"stuplat"_s, u"trezor"_s, u"upareno"_s, u"usluge"_s, u"vlasnici"_s,
                                   u"zlaktac"_s, u"zper"_s}));
}

// A table that holds rows already (the locked periods' window seeds ZPER, an
// animal typed in) is skipped and named; the other files are taken over.
TEST_P(OldDataMigrationTest, SkipsTablesThatHoldRowsAndNamesThem)
{
    writeOldData();
    createTable("GRLA");
    exec(QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA) VALUES (:i, :v)"), {{"i", "X9"}, {"v", "0001"}});
    krave::OldDataMigration migration(*session, krave::oldFileMigration());
    const krave::MigrationResult r = migration.run(oldFolder());
    // A skipped table does not make the run fail; the caller learns of it from nonEmptyTables and
    // the file's summary.
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_EQ(r.nonEmptyTables, QStringList{QStringLiteral("GRLA")});
    EXPECT_TRUE(summaryOf(r, "grla").skipped);
    EXPECT_EQ(summaryOf(r, "grla").written, 0);
    EXPECT_TRUE(krave::OldDataMigration::summaryLines(r).contains(
        QStringLiteral("grla -> GRLA: preskočeno, tabela već ima podatke")));
    // Nothing is merged: X9 stays the only animal, and the three bulls show that the run went on
    // past the skipped table.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG FROM {GRLA}")), QStringList{QStringLiteral("X9")});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {BIKOVI}")), QStringList{QStringLiteral("3")});
}

TEST_P(OldDataMigrationTest, RefusesAFolderWithoutOldFiles)
{
    QDir().mkpath(oldFolder());
    krave::OldDataMigration migration(*session, krave::oldFileMigration());
    const krave::MigrationResult r = migration.run(oldFolder());
    EXPECT_FALSE(r.result);
    EXPECT_TRUE(r.result.text().contains(QStringLiteral("nema datoteka starog programa")));
    // A folder that does not exist is refused like an empty one.
    EXPECT_FALSE(migration.run(folder.filePath(QStringLiteral("nema"))).result);
}

// A value its column's field cannot hold is the row's refusal, naming the
// field; the field keeps its value and the row is not written.
TEST_P(OldDataMigrationTest, AValueItsFieldCannotHoldRefusesTheRow)
{
    const data::TableDef &grla = *session->dictionary().table("GRLA");
    common::OldDataRow row(*session, grla);
    ASSERT_TRUE(row.access().open());
    row.clear();
    EXPECT_TRUE(row.set("IDG", QStringLiteral("A9")));
    EXPECT_TRUE(row.set("RBR", 3));
    // A refusal that reads as true means that nothing has been refused so far.
    EXPECT_TRUE(row.refusal());
    // 40000 is too large for the field, and 2.5 has a fraction, once as text and once as a number.
    // Neither form may be rounded to fit.
    for (const QVariant &value : {QVariant(40000), QVariant(QStringLiteral("2.5")), QVariant(2.5)}) {
        SCOPED_TRACE(value.toString().toStdString());
        // set() returns true even for a value that does not fit; the failure shows only in
        // refusal(), so a caller has to ask there before it writes the row.
        EXPECT_TRUE(row.set("RBR", value));
        ASSERT_FALSE(row.refusal());
        EXPECT_EQ(row.refusal().code(), data::ValueOutOfRange);
        // The field is looked for under PARITET, not under its column name RBR.
        EXPECT_TRUE(row.refusal().error().message().text.contains(QStringLiteral("PARITET"))) << row.refusal().error().message().text.toStdString();
        EXPECT_EQ(row.access().sqlValue(grla.fieldIndex("RBR")).toInt(), 3);
        // clear() also drops the refusal. RBR is then set to 3 again, so that the next value meets
        // a field whose kept value can be recognised.
        row.clear();
        EXPECT_TRUE(row.refusal());
        EXPECT_TRUE(row.set("RBR", 3));
    }
}

// Runs each TEST_P of the fixture once per engine; the OldFiles tests above need no database and
// run once.
INSTANTIATE_TEST_SUITE_P(Engines, OldDataMigrationTest, ADMIN_ENGINES);

} // namespace
