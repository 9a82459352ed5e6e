// Koze's take-over from the previous program's files on every engine, with
// synthetic records of all 21 layouts handed over through the reader: each
// layout as the old program wrote it, the code lists read from their own
// folder, every conversion rule, the owners the old program kept for cattle
// alone left out, the identifiers repaired, owners without goats removed, a
// second run adding nothing, an owner entered before the run kept, and a
// failed step or fix-up leaving nothing.

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze/frame/kozemigration.h"

#include "common/frame/passwordhash.h"
#include "common/schema/tests/support/oldrecords.h"

#include "koze_dict/dictionary.h"

#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kozemigrationtest {
namespace {

using common::OldFileLayout;

const OldFileLayout &layoutOf(const char *file)
{
    return schematest::layoutNamed(koze::oldFileLayouts(), file);
}

int fieldBytes(const OldFileLayout &layout)
{
    int bytes = 0;
    for (int i = 0; i < layout.fieldCount; ++i)
        bytes += layout.fields[i].type == common::OldType::Memo ? 0 : layout.fields[i].size;
    return bytes;
}

// Whether the layout's fields fill the old record (else the file is refused).
bool knownWhole(const OldFileLayout &layout)
{
    return fieldBytes(layout) == layout.recordSize;
}

// One old record of `file`: every field empty or 0 but those named.
QByteArray oldRecord(const char *file, const QVariantMap &values)
{
    return schematest::oldRecord(layoutOf(file), values);
}

// The old files of a test in memory, each opened from the folder it is
// looked for in (told to `folders`).
class MemoryReader : public common::OldFileReader
{
public:
    MemoryReader(const QMap<QString, QList<QByteArray>> &files, QMap<QString, QString> *folders)
        : m_files(files), m_folders(folders)
    {
    }
    bool exists(const QString &, const OldFileLayout &layout) const override
    {
        return m_files.contains(QString::fromLatin1(layout.file));
    }
    bool open(const QString &folder, const OldFileLayout &layout, QString *error) override
    {
        if (!exists(folder, layout)) {
            *error = u"no file"_s;
            return false;
        }
        (*m_folders)[QString::fromLatin1(layout.file)] = folder;
        m_records = m_files.value(QString::fromLatin1(layout.file));
        m_next = 0;
        return true;
    }
    qint64 recordCount() const override { return m_records.size(); }
    bool next(QByteArray *record, QStringList *memos) override
    {
        if (m_next >= m_records.size())
            return false;
        *record = m_records[m_next++];
        memos->clear();
        return true;
    }
    void close() override {}

private:
    QMap<QString, QList<QByteArray>> m_files;
    QMap<QString, QString> *m_folders;
    QList<QByteArray> m_records;
    qsizetype m_next = 0;
};

// Every old field is carried into a column of the same name; the goat
// record keeps its own order.
TEST(KozeOldFiles, EveryOldFieldHasItsColumnAndTheGoatRecordItsOrder)
{
    const QList<const OldFileLayout *> layouts = koze::oldFileLayouts();
    ASSERT_EQ(layouts.size(), 21);
    EXPECT_TRUE(common::unmappedOldFields(koze::oldFileMigration()).isEmpty())
        << common::unmappedOldFields(koze::oldFileMigration()).join(u", "_s).toStdString();
    const OldFileLayout &goats = layoutOf("koze");
    EXPECT_STREQ(goats.fields[0].name, "TETOVIR");
    EXPECT_STREQ(goats.fields[goats.fieldCount - 1].name, "DEO");
}

// Each of the 21 old files at the record size the old program wrote: its
// fields fill the record exactly, and three whole records written back to
// back are read as three, each with its own values (none shifted into the
// next).
TEST(KozeOldFiles, EachFileIsReadAtItsOldRecordSize)
{
    const struct
    {
        const char *file;
        int bytes;
        const char *text;    // a text field whose value tells the records apart
        const char *last;    // non-null: the record's last field (a text), read back as written
    } files[] = {
        {"asist", 54, "LOZINKA", nullptr},     {"knjige", 43, "NAZIV1", nullptr},
        {"KZAPK", 239, nullptr, nullptr},        {"KZAPK_N", 139, nullptr, nullptr},
        {"KZAPK_n_", 159, "SH_VLASNIKA", nullptr}, {"KZAPK_ns", 346, "TETOVIR", nullptr},
        {"mesta", 72, "MESTO", nullptr},         {"metode", 32, "OPISMETODE", nullptr},
        {"kproiz", 91, "TETOVIR", nullptr},      {"koze", 2941, "TETOVIR", "DEO"},
        {"pedk", 508, "SH_VLASNIKA", nullptr},   {"pedk_n", 364, "SH_VLASNIKA", nullptr},
        {"pizvest", 8193, nullptr, nullptr},     {"pjar", 239, "TETOVIR", nullptr},
        {"rase", 29, "RASA", nullptr},           {"sluzbe", 150, "NAZIV", nullptr},
        {"trezor", 82, "NAZIV", nullptr},        {"usluge", 54, "NAZIV", nullptr},
        {"vlasnici", 612, "IME", nullptr},       {"kmleko", 172, "TETOVIR", nullptr},
        {"upareno", 90, "TETOVIR", nullptr},
    };
    ASSERT_EQ(std::size(files), size_t(koze::oldFileLayouts().size()));
    QTemporaryDir folder;
    for (const auto &f : files) {
        SCOPED_TRACE(f.file);
        const OldFileLayout &layout = layoutOf(f.file);
        EXPECT_EQ(layout.recordSize, f.bytes);
        if (qstrcmp(f.file, "KZAPK") == 0 || qstrcmp(f.file, "KZAPK_N") == 0) {
            // Their new tables keep a few of the old fields: the file is
            // refused by name, never read shifted.
            EXPECT_FALSE(knownWhole(layout));
            QFile out(QDir(folder.path()).filePath(QString::fromLatin1(f.file) + u".dat"_s));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(QByteArray(3 * f.bytes, ' '));
            out.close();
            common::FlatOldFileReader reader;
            QString error;
            EXPECT_FALSE(reader.open(folder.path(), layout, &error));
            EXPECT_TRUE(error.startsWith(QString::fromLatin1(f.file) + u".dat: datoteka nije preuzeta"_s))
                << error.toStdString();
            continue;
        }
        if (fieldBytes(layout) != f.bytes) {
            QStringList listed;
            for (int i = 0; i < layout.fieldCount; ++i)
                listed << u"%1:%2"_s.arg(QLatin1String(layout.fields[i].name)).arg(layout.fields[i].size);
            ADD_FAILURE() << fieldBytes(layout) << " bytes of fields: " << listed.join(u' ').toStdString();
            continue;
        }
        int marked = f.text ? common::oldFieldIndex(layout, f.text) : -1;
        if (marked < 0)   // the first text of the record
            for (int i = 0; i < layout.fieldCount && marked < 0; ++i)
                if (layout.fields[i].type == common::OldType::String || layout.fields[i].type == common::OldType::CString)
                    marked = i;
        ASSERT_GE(marked, 0);
        const int last = layout.fieldCount - 1;
        QByteArray bytes;
        for (int r = 1; r <= 3; ++r) {
            QVariantList v;
            for (int i = 0; i < layout.fieldCount; ++i) {
                const common::OldType t = layout.fields[i].type;
                const bool text = t == common::OldType::String || t == common::OldType::CString || t == common::OldType::Memo;
                v << (text ? QVariant(QString()) : QVariant(0));
            }
            v[marked] = u"R%1"_s.arg(r);
            const common::OldType lastType = layout.fields[last].type;
            if (last != marked && (lastType == common::OldType::String || lastType == common::OldType::CString))
                v[last] = u"%1"_s.arg(r);
            bytes += common::encodeOldRecord(layout, v);
        }
        ASSERT_EQ(bytes.size(), 3 * f.bytes);
        QFile out(QDir(folder.path()).filePath(QString::fromLatin1(f.file) + u".dat"_s));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        common::FlatOldFileReader reader;
        QString error;
        ASSERT_TRUE(reader.open(folder.path(), layout, &error)) << error.toStdString();
        EXPECT_EQ(reader.recordCount(), 3);
        QByteArray record;
        QStringList memos;
        for (int r = 1; r <= 3; ++r) {
            ASSERT_TRUE(reader.next(&record, &memos));
            const QVariantList values = common::decodeOldRecord(layout, record, memos);
            ASSERT_EQ(values.size(), layout.fieldCount);
            EXPECT_EQ(values[marked].toString(), u"R%1"_s.arg(r));
            if (f.last) {
                EXPECT_EQ(values[last].toString(), u"%1"_s.arg(r));
            }
        }
        EXPECT_FALSE(reader.next(&record, &memos));
        reader.close();
    }
}

// A layout whose fields do not fill the record the old program wrote is not
// known whole: its file is refused by name, with why, and never read shifted.
TEST(KozeOldFiles, AFileWhoseLayoutIsNotKnownWholeIsRefusedByName)
{
    const common::OldField fields[] = {{"A", common::OldType::String, 10}};
    const OldFileLayout partial{"INX", "stari", 12, "Asist", fields, 1, ""};
    QTemporaryDir folder;
    QFile out(QDir(folder.path()).filePath(u"stari.dat"_s));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(24, ' '));
    out.close();
    common::FlatOldFileReader reader;
    QString error;
    EXPECT_FALSE(reader.open(folder.path(), partial, &error));
    EXPECT_TRUE(error.contains(u"stari.dat"_s)) << error.toStdString();
    EXPECT_TRUE(error.contains(u"12"_s) && error.contains(u"10"_s)) << error.toStdString();
}

TEST(KozeOldFiles, TheCodeListsLieInTheGrlaFolder)
{
    EXPECT_EQ(koze::codeListFolder(u"D:\\Dravena\\Ovce  "_s), u"D:\\Dravena\\grla"_s);
    EXPECT_EQ(koze::codeListFolder(u"/data/stari/ovce/koze"_s), u"/data/stari/grla"_s);
    EXPECT_EQ(koze::codeListFolder(u"/data/stari"_s), u"/data/stari/grla"_s);
}

class KozeMigration : public kozetest::EngineTest
{
protected:
    common::MigrationResult migrate(const QMap<QString, QList<QByteArray>> &files)
    {
        common::OldDataMigration m(*session, koze::oldFileMigration());
        m.setReader(std::make_unique<MemoryReader>(files, &folders));
        m.setPasswordHasher([](const QString &typed) { return u"#"_s + typed; });
        return m.run(goats.path());
    }
    // Every file with one empty record, but those given.
    static QMap<QString, QList<QByteArray>> everyFile(const QMap<QString, QList<QByteArray>> &given)
    {
        QMap<QString, QList<QByteArray>> files;
        for (const OldFileLayout *l : koze::oldFileLayouts())
            if (knownWhole(*l))
                files[QString::fromLatin1(l->file)] = {oldRecord(l->file, {})};
        for (auto it = given.cbegin(); it != given.cend(); ++it)
            files[it.key()] = it.value();
        return files;
    }
    int count(const char *label) { return rows(u"SELECT COUNT(*) FROM {%1}"_s.arg(QLatin1String(label))).value(0).toInt(); }

    QMap<QString, QString> folders;
    QString goatsFolder() const { return goats.path(); }
    QTemporaryDir goats;
};

QMap<QString, QList<QByteArray>> goatFiles()
{
    return {
        {u"koze"_s,
         {oldRecord("koze", {{"TETOVIR", "45"}, {"SH_VLASNIKA", "0123"}, {"BROJ_REGISTRA", "  417 "},
                             {"JAG_BR_REG", "12"}, {"KL4", "III"}, {"LAKTBR", 3}, {"MASA", 41.5}, {"SILJEZE", 1},
                             {"STARI_ID", "OLD-ID"}}),
          oldRecord("koze", {{"ACS", "RS2"}, {"TETOVIR", "46"}, {"SH_VLASNIKA", "0123"}}),
          oldRecord("koze", {{"ACS", "RS3"}, {"TETOVIR", "47"}, {"SH_VLASNIKA", "0123"}})}},
        {u"pjar"_s,
         {oldRecord("pjar", {{"ACS", "KID1"}, {"SH_VLASNIKA", "0123"}, {"TETOVIR_M", "46"}, {"IDM", "OLDM"},
                             {"BROJ_REGISTRA", "7"}}),
          oldRecord("pjar", {{"ACS", "KID2"}, {"SH_VLASNIKA", "0123"}, {"TETOVIR_M", "99"}, {"IDM", "OLDM"}})}},
        {u"kproiz"_s, {oldRecord("kproiz", {{"SH_VLASNIKA", "0124"}, {"TETOVIR", "AB"}})}},
        {u"kmleko"_s,
         {oldRecord("kmleko", {{"SH_VLASNIKA", "0123"}, {"TETOVIR", "47"}, {"BCODE", "B1"}}),
          oldRecord("kmleko", {{"SH_VLASNIKA", "0124"}, {"TETOVIR", "AB"}, {"BCODE", "B2"}})}},
        {u"vlasnici"_s,
         {oldRecord("vlasnici", {{"SH_VLASNIKA", "0123"}, {"OVCEKOZE", 1}}),
          oldRecord("vlasnici", {{"SH_VLASNIKA", "0124"}, {"OVCEKOZE", 1}}),
          oldRecord("vlasnici", {{"SH_VLASNIKA", "0125"}, {"OVCEKOZE", 0}})}},
        {u"asist"_s, {oldRecord("asist", {{"LOZINKA", "tajna"}})}},
        {u"pedk"_s, {oldRecord("pedk", {{"SH_VLA", "0123"}, {"MESTO_V", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"}})}},
    };
}

TEST_P(KozeMigration, EveryFileIsTakenOverByItsRulesAndTheIdentifiersRepaired)
{
    const common::MigrationResult out = migrate(everyFile(goatFiles()));
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    for (const common::MigrationFileSummary &f : out.files)
        EXPECT_EQ(f.refused, 0) << f.file.toStdString() << ": " << f.errors.join(u' ').toStdString();
    for (const OldFileLayout *l : koze::oldFileLayouts())
        if (knownWhole(*l)) {
            EXPECT_GE(count(l->table), 1) << l->table;
        } else {
            EXPECT_EQ(count(l->table), 0) << l->table;
        }
    // The code lists from "grla" beside the goats' folder, the rest from it.
    EXPECT_EQ(folders.value(u"vlasnici"_s), koze::codeListFolder(goatsFolder()));
    EXPECT_EQ(folders.value(u"asist"_s), koze::codeListFolder(goatsFolder()));
    EXPECT_EQ(folders.value(u"koze"_s), goatsFolder());
    EXPECT_EQ(rows(u"SELECT ACS, BROJ_REGISTRA, JAG_BR_REG, KL4, LAKTBR, MASA, SILJEZE, STARI_ID FROM {Ovce} "
                   "WHERE TETOVIR = '45'"_s),
              QStringList{u"*012345|417|12|III|0|41.5|1|OLD-ID"_s});
    // KID1's dam found by owner and tattoo; KID2's tattoo matches no goat: its old IDM stays.
    EXPECT_EQ(rows(u"SELECT ACS, IDM, RECNO, BROJ_REGISTRA FROM {PJAG} WHERE ACS <> '' ORDER BY ACS"_s),
              (QStringList{u"KID1|RS2|PRENETO-1|7"_s, u"KID2|OLDM|PRENETO-2|0"_s}));
    EXPECT_EQ(rows(u"SELECT ID FROM {KPROIZ} WHERE SH_VLASNIKA = '0124'"_s), QStringList{u"0124AB"_s});
    EXPECT_EQ(rows(u"SELECT ID FROM {KMLEKO} WHERE SH_VLASNIKA <> '' ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"RS3"_s, u"*0124AB"_s}));
    // 0124 has no goat, 0125 was the cattle's; the empty record's owner neither.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, OVCEKOZE FROM {VLASNICI}"_s), QStringList{u"0123|1"_s});
    EXPECT_EQ(rows(u"SELECT LOZINKA FROM {Asist}"_s), QStringList{u"#tajna"_s});
    // The owner's place of a pedigree order was 30 characters: it keeps 29.
    EXPECT_EQ(rows(u"SELECT MESTO_V FROM {PEDO} WHERE SH_VLA = '0123'"_s),
              QStringList{u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012"_s});

    // A second run adds nothing.
    const common::MigrationResult again = migrate(everyFile(goatFiles()));
    ASSERT_TRUE(again.result);
    EXPECT_EQ(count("Ovce"), 3);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {VLASNICI}"_s), QStringList{u"0123"_s});
}

// The progress names each file by its short name, but KZAPK_n_, which it
// shows as KZAPK_n_ns; it tells every record of the file.
TEST_P(KozeMigration, TheProgressNamesTheFileItReads)
{
    QMap<QString, qint64> told;
    common::OldDataMigration m(*session, koze::oldFileMigration());
    m.setReader(std::make_unique<MemoryReader>(
        everyFile({{u"KZAPK_n_"_s, {oldRecord("KZAPK_n_", {}), oldRecord("KZAPK_n_", {})}}}), &folders));
    m.setPasswordHasher([](const QString &typed) { return u"#"_s + typed; });
    m.setProgress([&](const QString &file, qint64 done, qint64 total) {
        EXPECT_LE(done, total) << file.toStdString();
        told[file] = done;
    });
    ASSERT_TRUE(m.run(goats.path()).result);
    EXPECT_EQ(told.value(u"KZAPK_n_ns"_s), 2);
    EXPECT_FALSE(told.contains(u"KZAPK_n_"_s));
    EXPECT_EQ(told.value(u"koze"_s), 1);
    EXPECT_EQ(told.value(u"vlasnici"_s), 1);
}

// Three whole 54-byte assistants as the old program wrote them (code, name
// of 30, administrator, password of 20, view-only), read from the file by
// the flat reader: three assistants, each password its own, hashed.
TEST_P(KozeMigration, ThreeOldAssistantsAreThreeAssistants)
{
    QByteArray file;
    for (int r = 1; r <= 3; ++r) {
        QByteArray record(2, '\0');
        record[0] = char(r);
        record += QByteArray("Asistent ").append(QByteArray::number(r)).leftJustified(30, ' ');
        record += char(r == 1 ? 1 : 0);
        record += QByteArray("lozinka").append(QByteArray::number(r)).leftJustified(20, ' ');
        record += char(0);
        ASSERT_EQ(record.size(), 54);
        file += record;
    }
    ASSERT_TRUE(QDir().mkpath(koze::codeListFolder(goatsFolder())));
    QFile out(QDir(koze::codeListFolder(goatsFolder())).filePath(u"asist.dat"_s));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    common::OldDataMigration m(*session, koze::oldFileMigration());
    m.setPasswordHasher([](const QString &typed) { return u"#"_s + typed; });
    const common::MigrationResult done = m.run(goatsFolder());
    ASSERT_TRUE(done.result) << done.result.text().toStdString();
    EXPECT_EQ(rows(u"SELECT SHASIST, NAZIV, ADMIN, LOZINKA FROM {Asist} ORDER BY SHASIST"_s),
              (QStringList{u"1|Asistent 1|1|#lozinka1"_s, u"2|Asistent 2|0|#lozinka2"_s, u"3|Asistent 3|0|#lozinka3"_s}));
}

// Owners entered before the run stay, goats or none, and keep their flags.
TEST_P(KozeMigration, AnOwnerEnteredBeforeTheRunIsKept)
{
    exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, OVCEKOZE) VALUES ('0900', 0)"_s);
    const common::MigrationResult out = migrate(everyFile(goatFiles()));
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, OVCEKOZE FROM {VLASNICI}"_s), QStringList{u"0900|0"_s});
    EXPECT_EQ(count("Ovce"), 3);
}

// A goat the register refuses is counted and the others go in.
TEST_P(KozeMigration, ARefusedGoatIsCountedAndTheOthersGoIn)
{
    QMap<QString, QList<QByteArray>> files = everyFile(goatFiles());
    files[u"koze"_s] << oldRecord("koze", {{"ACS", "RS2"}, {"TETOVIR", "48"}, {"SH_VLASNIKA", "0123"}});
    const common::MigrationResult out = migrate(files);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    const auto goats = std::find_if(out.files.cbegin(), out.files.cend(),
                                    [](const common::MigrationFileSummary &f) { return f.file == u"koze"_s; });
    ASSERT_NE(goats, out.files.cend());
    EXPECT_EQ(goats->read, 4);
    EXPECT_EQ(goats->written, 3);
    EXPECT_EQ(goats->refused, 1);
}

// A register number whose old text is no number its column holds (letters,
// a kidding row past 65535) is written as 0 and named under its record in
// the summary; the goat and the kidding go in all the same.
TEST_P(KozeMigration, ARegisterNumberThatIsNoNumberIsZeroAndNamed)
{
    QMap<QString, QList<QByteArray>> files = everyFile(goatFiles());
    files[u"koze"_s] << oldRecord("koze", {{"ACS", "RS4"}, {"TETOVIR", "49"}, {"SH_VLASNIKA", "0123"},
                                           {"BROJ_REGISTRA", "12A"}, {"JAG_BR_REG", "70000"}});
    files[u"pjar"_s] << oldRecord("pjar", {{"ACS", "KID3"}, {"SH_VLASNIKA", "0123"}, {"BROJ_REGISTRA", "X7"}});
    const common::MigrationResult out = migrate(files);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    QMap<QString, QStringList> errors;
    for (const common::MigrationFileSummary &f : out.files) {
        EXPECT_EQ(f.refused, 0) << f.file.toStdString();
        errors[f.file] = f.errors;
    }
    EXPECT_EQ(errors.value(u"koze"_s),
              (QStringList{u"ACS RS4: BROJ_REGISTRA „12A“ nije broj registra, upisano je 0"_s,
                           u"ACS RS4: JAG_BR_REG „70000“ nije broj registra, upisano je 0"_s}));
    EXPECT_EQ(errors.value(u"pjar"_s), QStringList{u"zapis 3 (PRENETO-3): BROJ_REGISTRA „X7“ nije broj registra, upisano je 0"_s});
    EXPECT_EQ(rows(u"SELECT BROJ_REGISTRA, JAG_BR_REG FROM {Ovce} WHERE ACS = 'RS4'"_s), QStringList{u"0|0"_s});
    EXPECT_EQ(rows(u"SELECT RECNO, BROJ_REGISTRA FROM {PJAG} WHERE ACS = 'KID3'"_s), QStringList{u"PRENETO-3|0"_s});
}

// The window as the menu opens it: its title, the folder's prompt and entry,
// the hint with the example folder, "..." and the two buttons with their
// tips; "&Cancel" closes it without a take-over.
TEST_P(KozeMigration, TheWindowOffersTheFolderAndCancelTakesNothing)
{
    ui::AppState state;
    ui::Login admin;
    admin.administrator = true;
    state.setLogin(admin);
    ui::MessageRecorder recorder;
    ui::ProcedureRegistry registry;
    koze::registerMigrationProcedures(registry);
    QWidget caller;
    caller.show();
    ui::ProcedureCall call;
    call.name = u"PreuzmiStariProgram"_s;
    call.session = std::shared_ptr<data::Session>(newSession());
    call.caller = &caller;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget *w = QApplication::activeModalWidget();
        ASSERT_TRUE(w);
        seen = true;
        EXPECT_EQ(w->windowTitle(), u"Preuzimanje podataka iz starog programa"_s);
        QStringList labels;
        for (const QLabel *l : w->findChildren<QLabel *>())
            labels << l->text();
        EXPECT_TRUE(labels.contains(u"Folder starog programa:"_s)) << labels.join(u'|').toStdString();
        EXPECT_TRUE(labels.contains(u"Izaberite folder u kom se nalazi stari program i podaci iz starog programa biće "
                                    u"preuzeti. (na primer D:\\Dravena\\Ovce)"_s))
            << labels.join(u'|').toStdString();
        const auto *folder = w->findChild<QLineEdit *>(u"BACKUPPATH"_s);
        ASSERT_TRUE(folder);
        EXPECT_EQ(folder->maxLength(), 255);
        const auto *pick = w->findChild<QPushButton *>(u"Folder"_s);
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick->text(), u"..."_s);
        auto *ok = w->findChild<QPushButton *>(u"OK"_s);
        auto *cancel = w->findChild<QPushButton *>(u"Cancel"_s);
        ASSERT_TRUE(ok && cancel);
        EXPECT_EQ(ok->text(), u"&OK"_s);
        EXPECT_EQ(ok->toolTip(), u"Accept operation"_s);
        EXPECT_EQ(cancel->text(), u"&Cancel"_s);
        EXPECT_EQ(cancel->toolTip(), u"Cancel Operation"_s);
        cancel->click();
    });
    EXPECT_EQ(registry.find(call.name)->entry(call), ui::ResponseCode::Cancelled);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(recorder.messages().isEmpty());
    EXPECT_EQ(count("Ovce"), 0);
}

// The owners' fix-up fails: the run is undone, no owner deleted, no table filled.
TEST_P(KozeMigration, AFailedFixUpLeavesNothing)
{
    ASSERT_TRUE(session->access(koze::dictionary().table("VLASNICI")[0]).open());
    const QString owners = QString::fromLatin1(koze::dictionary().table("VLASNICI")->sqlName);
    if (isPostgres()) {
        exec(u"CREATE OR REPLACE FUNCTION pg_temp.kz_refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; "
             "END $$ LANGUAGE plpgsql"_s);
        exec(u"CREATE TRIGGER kz_refuse BEFORE UPDATE ON {VLASNICI} FOR EACH ROW EXECUTE FUNCTION pg_temp.kz_refuse()"_s);
    } else {
        exec(u"CREATE TRIGGER kz_refuse BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END"_s.arg(owners));
    }
    const common::MigrationResult out = migrate(everyFile(goatFiles()));
    EXPECT_FALSE(out.result);
    for (const char *label : {"Ovce", "PJAG", "VLASNICI", "KMLEKO"})
        EXPECT_EQ(count(label), 0) << label;
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeMigration, HB_ENGINES);

} // namespace
} // namespace kozemigrationtest
