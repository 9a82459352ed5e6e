// Svinje's take-over from the old program's files on every engine, with
// synthetic old records handed over through the reader interface: each
// layout as the old program wrote it, every table filled, the pigs' rules
// ("*12-345", a pig there before left out, the "." retries, the list of those
// refused), unique litter numbers, hashed passwords, the seeded settings
// filled where empty, missing files named, and a second run adding nothing.

#include "tools/testmain/qstringprinter.h"
#include "svinje/dictionary/tests/svinjeenginetest.h"

#include "svinje/migration/svinjemigration.h"
#include "svinje/migration/svinjeoldfiles.h"

#include "svinje_dict/tables/KZSTA_K.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/Paramet.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/frame/passwordhash.h"
#include "common/schema/tests/support/oldrecords.h"

#include "platform/core/dataroot.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;


namespace {

using common::OldFileLayout;

const OldFileLayout &layoutOf(const char *file)
{
    return schematest::layoutNamed(svinje::oldFileLayouts(), file);
}

// One old record of `file`: every field empty or 0 but those named.
QByteArray oldRecord(const char *file, const QVariantMap &values)
{
    return schematest::oldRecord(layoutOf(file), values);
}

// The old files of a test, held in memory and handed over as the old
// program's driver would read them.
class MemoryReader : public common::OldFileReader
{
public:
    explicit MemoryReader(const QMap<QString, QList<QByteArray>> &files) : m_files(files) {}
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
    QList<QByteArray> m_records;
    qsizetype m_next = 0;
};

// Each layout is the record the old program wrote: its size and field count,
// every field carried into a column of the same name.
TEST(SvinjeOldFiles, EachLayoutIsTheRecordTheOldProgramWrote)
{
    const struct { const char *file; int fields; } counts[] = {
        {"sasist", 5},   {"Fakture", 8},  {"SKnjige", 5},   {"KZNAL", 11},    {"KZSTA_1", 31},  {"KZSTA_K", 31},
        {"KZSTA_N", 42}, {"KZSTA_NZ", 26}, {"SMESTA", 6},   {"SMETODE", 7},   {"NUPLAT", 14},   {"ODABRANO", 26},
        {"SPARAMET", 3}, {"PEDNS", 15},   {"PEDSS", 16},    {"PRIPUST", 23},  {"sRase", 1},     {"REMARK", 3},
        {"REZTEST", 13}, {"RIZL", 2},     {"sSLUZBE", 13},  {"SPRAS", 70},    {"StavkeF", 12},  {"STUPLAT", 24},
        {"SVINJE", 130}, {"Usluge", 5},   {"SVLASNICI", 39}, {"ocenes", 9}};
    const QList<const OldFileLayout *> layouts = svinje::oldFileLayouts();
    ASSERT_EQ(layouts.size(), int(std::size(counts)));
    for (int i = 0; i < layouts.size(); ++i) {
        const OldFileLayout &l = *layouts[i];
        EXPECT_STREQ(l.file, counts[i].file);
        EXPECT_EQ(l.fieldCount, counts[i].fields) << l.file;
        int bytes = 0;
        for (int f = 0; f < l.fieldCount; ++f)
            if (l.fields[f].type != common::OldType::Memo)
                bytes += l.fields[f].size;
        EXPECT_EQ(bytes, l.recordSize) << l.file;
    }
    EXPECT_TRUE(common::unmappedOldFields(svinje::oldFileMigration()).isEmpty())
        << common::unmappedOldFields(svinje::oldFileMigration()).join(u", "_s).toStdString();
}

class SvinjeMigration : public svinjetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        savedRoot = qgetenv("HERDBOOK_DATA_ROOT");
        qputenv("HERDBOOK_DATA_ROOT", root.path().toUtf8());
    }
    void TearDown() override
    {
        qputenv("HERDBOOK_DATA_ROOT", savedRoot);
        EngineTest::TearDown();
    }
    QByteArray savedRoot;

    common::MigrationResult migrate(const QMap<QString, QList<QByteArray>> &files)
    {
        common::OldDataMigration m(*session, svinje::oldFileMigration());
        m.setReader(std::make_unique<MemoryReader>(files));
        return m.run(oldFolder.path());
    }

    QString notTakenOver() const
    {
        QFile f(core::DataRoot::resolve(QString::fromLatin1(svinje::kNotTakenOverFile)));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : u"(none)"_s;
    }

    int count(const char *label)
    {
        return rows(u"SELECT COUNT(*) FROM {%1}"_s.arg(QLatin1String(label))).value(0).toInt();
    }

    QTemporaryDir root;
    QTemporaryDir oldFolder;
};

// One record in every file: every table gets its row; a second run finds
// the tables holding rows and every pig there already, and adds nothing.
TEST_P(SvinjeMigration, EveryTableIsFilledOnceAndASecondRunAddsNothing)
{
    QMap<QString, QList<QByteArray>> files;
    for (const OldFileLayout *l : svinje::oldFileLayouts())
        files[QString::fromLatin1(l->file)] = {oldRecord(l->file, {})};
    files[u"SPARAMET"_s] = {oldRecord("SPARAMET", {{"RB", 501}, {"PODACI", u"staro"_s}})};
    files[u"SVINJE"_s] = {oldRecord("SVINJE", {{"ID", u"RS1"_s}, {"SH_VLASNIKA", u"0001"_s}, {"TETOVIR", u"1"_s}})};
    files[u"sasist"_s] = {oldRecord("sasist", {{"SHASIST", 3}, {"NAZIV", u"Anić Ana"_s}, {"LOZINKA", u"tajna"_s}})};

    const common::MigrationResult first = migrate(files);
    ASSERT_TRUE(first.result) << first.result.text().toStdString();
    for (const common::MigrationFileSummary &f : first.files) {
        EXPECT_EQ(f.written, 1) << f.file.toStdString() << ": " << f.errors.join(u"; "_s).toStdString();
        EXPECT_EQ(f.refused, 0) << f.file.toStdString();
    }
    for (const OldFileLayout *l : svinje::oldFileLayouts()) {
        if (qstricmp(l->table, "Paramet") != 0) {
            EXPECT_EQ(count(l->table), 1) << l->table;
        }
    }
    const QString stored = rows(u"SELECT LOZINKA FROM {Asist}"_s).value(0);
    EXPECT_NE(stored, u"tajna"_s);
    EXPECT_TRUE(common::passwordMatches(stored, u"tajna"_s));
    EXPECT_EQ(notTakenOver(), QString());

    const common::MigrationResult second = migrate(files);
    ASSERT_TRUE(second.result) << second.result.text().toStdString();
    for (const common::MigrationFileSummary &f : second.files) {
        EXPECT_EQ(f.written, 0) << f.file.toStdString();
        // The pig is there, the setting holds its value: both left out by rule; the rest skipped whole.
        EXPECT_EQ(f.skipped, f.file != u"SVINJE"_s && f.file != u"SPARAMET"_s) << f.file.toStdString();
    }
    EXPECT_EQ(second.files[24].skippedByRule, 1);
    EXPECT_EQ(second.files[12].skippedByRule, 1);
    for (const OldFileLayout *l : svinje::oldFileLayouts()) {
        if (qstricmp(l->table, "Paramet") != 0) {
            EXPECT_EQ(count(l->table), 1) << l->table;
        }
    }
}

// The pigs: one without an identifier takes "*breeder-tattoo"; one there
// before is left out; one that shares a key with another old pig is tried
// with breeder "." and then owner "." too; one still refused is named and
// listed. The commission lines take their owner's place's organisation.
TEST_P(SvinjeMigration, ThePigsRulesAndTheListOfThoseRefused)
{
    ASSERT_TRUE(datatest::insertRow<svinje::SVINJE>(*session, [](svinje::SVINJE &p) {
        p.ID = u"RS9"_s;
        p.SH_VLASNIKA = u"0009"_s;
        p.TETOVIR = u"900"_s;
        p.PRIMEDBA = u"stara"_s;
    }));
    const auto pig = [](const char *id, const char *owner, const char *breeder, const char *tattoo) {
        return oldRecord("SVINJE", {{"ID", QString::fromLatin1(id)}, {"SH_VLASNIKA", QString::fromLatin1(owner)},
                                    {"SH_ODG", QString::fromLatin1(breeder)}, {"TETOVIR", QString::fromLatin1(tattoo)},
                                    {"PRIMEDBA", QStringLiteral("nova")}});
    };
    QMap<QString, QList<QByteArray>> files;
    files[u"SVINJE"_s] = {pig("", "0001", "12", "345"),      // *12-345
                          pig("RS2", "0001", "12", "345"),   // shares owner and tattoo, breeder and tattoo
                          pig("RS3", "0001", "13", "777"),
                          pig("RS3", "0002", "14", "778"),   // the same identifier as RS3: refused
                          pig("rs9", "0009", "12", "900")};  // there before
    files[u"SMESTA"_s] = {oldRecord("SMESTA", {{"SH_MESTA", u"12"_s}, {"SH_SLUZBE", 4}})};
    files[u"SVLASNICI"_s] = {oldRecord("SVLASNICI", {{"SH_VLASNIKA", u"0001"_s}, {"SH_MESTA", u"12"_s}})};
    files[u"KZSTA_K"_s] = {oldRecord("KZSTA_K", {{"SH_VLASNIKA", u"0001"_s}, {"TETOVIR", u"345"_s}})};

    const common::MigrationResult out = migrate(files);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(rows(u"SELECT ID, SH_VLASNIKA, SH_ODG, TETOVIR, PRIMEDBA FROM {SVINJE} ORDER BY ID"_s),
              (QStringList{u"*12-345|0001|12|345|nova"_s, u"RS2|.|.|345|nova"_s, u"RS3|0001|13|777|nova"_s,
                           u"RS9|0009||900|stara"_s}));
    const common::MigrationFileSummary &pigs = out.files[24];
    EXPECT_EQ(pigs.file, u"SVINJE"_s);
    EXPECT_EQ(pigs.written, 3);
    EXPECT_EQ(pigs.refused, 1);
    EXPECT_EQ(pigs.skippedByRule, 1);
    ASSERT_EQ(pigs.errors.size(), 1);
    EXPECT_TRUE(pigs.errors[0].startsWith(u"RS3#"_s)) << pigs.errors[0].toStdString();
    EXPECT_EQ(notTakenOver(), u"RS3\n"_s);
    EXPECT_EQ(rows(u"SELECT SH_SLUZBE FROM {KZSTA_K}"_s), QStringList{u"4"_s});
    // The files the folder lacks are named; the rest went in.
    const QStringList summary = common::OldDataMigration::summaryLines(out);
    EXPECT_TRUE(summary.contains(u"sasist: nema datoteke"_s)) << summary.join(u'\n').toStdString();
    EXPECT_TRUE(summary.contains(u"ocenes: nema datoteke"_s));
}

// Litters of one sow on one date and the items of one invoice keep their
// keys apart by their numbers.
TEST_P(SvinjeMigration, LittersAndInvoiceItemsAreNumbered)
{
    QMap<QString, QList<QByteArray>> files;
    const auto litter = [](int alive) {
        return oldRecord("SPRAS", {{"SH_VLAM", u"0001"_s}, {"TETOVIRM", u"345"_s}, {"DATUM", 80000}, {"ZIVIH", alive}});
    };
    files[u"SPRAS"_s] = {litter(9), litter(11)};
    files[u"StavkeF"_s] = {oldRecord("StavkeF", {{"BROJ", 1}, {"OPIS", u"prva"_s}}),
                           oldRecord("StavkeF", {{"BROJ", 1}, {"OPIS", u"druga"_s}})};
    const common::MigrationResult out = migrate(files);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    const QStringList litters = rows(u"SELECT RECNO FROM {SPRAS} ORDER BY RECNO"_s);
    ASSERT_EQ(litters.size(), 2);
    EXPECT_NE(litters[0], litters[1]);
    EXPECT_FALSE(litters[0].isEmpty());
    EXPECT_EQ(count("StavkeF"), 2);
}

// The settings the start seeded keep their values; an old value fills a row
// still empty, and an old row the start did not seed is added.
TEST_P(SvinjeMigration, SeededSettingsAreFilledWhereEmpty)
{
    for (auto [number, value] : {std::pair{1, ""}, std::pair{2, "OOO Požarevac"}})
        ASSERT_TRUE(datatest::insertRow<svinje::Paramet>(*session, [&](svinje::Paramet &p) {
            p.RB = qint16(number);
            p.PODACI = QString::fromUtf8(value);
        }));
    QMap<QString, QList<QByteArray>> files;
    files[u"SPARAMET"_s] = {oldRecord("SPARAMET", {{"RB", 1}, {"PODACI", u"staro 1"_s}}),
                            oldRecord("SPARAMET", {{"RB", 2}, {"PODACI", u"staro 2"_s}}),
                            oldRecord("SPARAMET", {{"RB", 40}, {"PODACI", u"staro 40"_s}})};
    const common::MigrationResult out = migrate(files);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(rows(u"SELECT RB, PODACI FROM {Paramet} ORDER BY RB"_s),
              (QStringList{u"1|staro 1"_s, u"2|OOO Požarevac"_s, u"40|staro 40"_s}));
}

// The converting window names each table by its short name, in the order
// the files are taken over.
TEST_P(SvinjeMigration, ProgressNamesEachTableByItsShortName)
{
    QMap<QString, QList<QByteArray>> files;
    for (const OldFileLayout *l : svinje::oldFileLayouts())
        files[QString::fromLatin1(l->file)] = {oldRecord(l->file, {})};
    files[u"SVINJE"_s] = {oldRecord("SVINJE", {{"ID", u"RS1"_s}, {"SH_VLASNIKA", u"0001"_s}, {"TETOVIR", u"1"_s}})};
    common::OldDataMigration m(*session, svinje::oldFileMigration());
    m.setReader(std::make_unique<MemoryReader>(files));
    QStringList shown;
    m.setProgress([&](const QString &name, qint64 done, qint64 total) {
        EXPECT_EQ(total, 1) << name.toStdString();
        EXPECT_LE(done, total) << name.toStdString();
        if (!shown.contains(name))
            shown << name;
    });
    const common::MigrationResult out = m.run(oldFolder.path());
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(shown, (QStringList{u"asist"_s,   u"Fakture"_s, u"Knjige"_s,  u"Kznal"_s,  u"KZSTA_1"_s, u"KZSTA_K"_s,
                                  u"KZSTA_N"_s, u"KZSTA_NZ"_s, u"MESTA"_s,  u"METODE"_s, u"NUPLAT"_s,  u"ODABRANO"_s,
                                  u"PARAMET"_s, u"PEDNS"_s,   u"PEDSS"_s,   u"PRIPUST"_s, u"Rase"_s,   u"REMARK"_s,
                                  u"REZTEST"_s, u"RIZL"_s,    u"SLUZBE"_s,  u"SPRAS"_s,  u"StavkeF"_s, u"STUPLAT"_s,
                                  u"SVINJE"_s,  u"Usluge"_s,  u"Vlasnici"_s, u"ocenes"_s}));
}

// The list of the pigs not taken over cannot be written (a folder stands in
// its place): nothing of the run stays, the list of the run before stays,
// and the user is told the file, what to do, then the system's words.
TEST_P(SvinjeMigration, AListThatCannotBeWrittenUndoesTheRun)
{
    const QString list = core::DataRoot::resolve(QString::fromLatin1(svinje::kNotTakenOverFile));
    ASSERT_TRUE(QDir().mkpath(list));
    QMap<QString, QList<QByteArray>> files;
    files[u"SMESTA"_s] = {oldRecord("SMESTA", {{"SH_MESTA", u"12"_s}})};
    files[u"SVINJE"_s] = {oldRecord("SVINJE", {{"ID", u"RS1"_s}, {"SH_VLASNIKA", u"0001"_s}, {"TETOVIR", u"1"_s}})};

    const common::MigrationResult out = migrate(files);
    ASSERT_FALSE(out.result);
    const QString told = out.result.text();
    EXPECT_TRUE(told.startsWith(u"Spisak svinja koje nisu preuzete nije upisan u datoteku \"%1\", pa podaci starog "
                                u"programa nisu preuzeti: baza je ostala kakva je bila. Proverite da li se u fasciklu "
                                u"može upisivati"_s.arg(QDir::toNativeSeparators(list))))
        << told.toStdString();
    EXPECT_GT(told.indexOf(u'\n'), 0) << "the system's words on a line of their own: " << told.toStdString();
    EXPECT_EQ(count("SVINJE"), 0);
    EXPECT_EQ(count("MESTA"), 0);
    EXPECT_TRUE(QFileInfo(list).isDir());
}

// Through the window: a table that the take-over cannot make (a view stands
// under the breeds' name) is told: nothing was taken over, what to do, then
// the data layer's words naming the table; the window stays for another try.
TEST_P(SvinjeMigration, TheWindowTellsATableItCannotOpenInTheDataLayersWords)
{
    exec(u"CREATE VIEW {Rase} AS SELECT 1 AS X"_s);
    QFile places(QDir(oldFolder.path()).filePath(u"SMESTA.dat"_s));
    ASSERT_TRUE(places.open(QIODevice::WriteOnly));
    ASSERT_GT(places.write(oldRecord("SMESTA", {{"SH_MESTA", u"12"_s}})), 0);
    places.close();

    ui::AppState state;
    ui::Login admin;
    admin.administrator = true;
    state.setLogin(admin);
    ui::MessageRecorder recorder;
    ui::ProcedureRegistry registry;
    svinje::registerMigrationProcedures(registry);
    QWidget caller;
    caller.show();
    ui::ProcedureCall call;
    call.name = u"PreuzmiStariProgram"_s;
    call.session = std::shared_ptr<data::Session>(newSession());
    call.caller = &caller;
    bool answered = false;
    QTimer::singleShot(0, [&] {
        QWidget *w = QApplication::activeModalWidget();
        ASSERT_TRUE(w);
        w->findChild<QLineEdit *>(u"BACKUPPATH"_s)->setText(oldFolder.path());
        w->findChild<QPushButton *>(u"OK"_s)->click();
        answered = true;
        EXPECT_TRUE(w->isVisible()) << "a failure leaves the window for another folder";
        w->findChild<QPushButton *>(u"Cancel"_s)->click();
    });
    EXPECT_EQ(registry.find(call.name)->entry(call), ui::ResponseCode::Cancelled);
    ASSERT_TRUE(answered);
    ASSERT_EQ(recorder.messages().size(), 1);
    const QString told = recorder.messages().first().text;
    EXPECT_TRUE(told.startsWith(u"Podaci starog programa nisu preuzeti: baza je ostala kakva je bila. Otklonite "
                                u"uzrok, pa pokrenite preuzimanje ponovo.\n"_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"S_RASE"_s, Qt::CaseInsensitive)) << told.toStdString();
    EXPECT_EQ(count("MESTA"), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeMigration, HB_ENGINES);

} // namespace
