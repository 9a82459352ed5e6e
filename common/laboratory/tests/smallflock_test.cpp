// The laboratory import over the small flock's own tables: a result file
// booked into the ewes' test days and the lactation its closing sample ends
// credited and closed (the lactation engine's store rewriting and removing
// it after), on every engine, through the flock's profile alone.

#include "common/laboratory/laboratoryimport.h"
#include "common/laboratory/sendfile.h"

#include "common/smallherd/support/flockmilk.h"
#include "enginetest.h"
#include "platform/core/clock.h"
#include "platform/core/tests/fuzzing.h"
#include "platform/exchange/tests/failingdevice.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MLK_FAKTORI.h"
#include "smallherd_dict/tables/MLK_FAKTORIMASTI.h"
#include "smallherd_dict/tables/MLK_KONTROLE.h"
#include "smallherd_dict/tables/MLK_MUZNE.h"
#include "smallherd_dict/tables/MLK_UZORCI.h"
#include "smallherd_dict/tables/MLK_ZAKLJUCENE.h"

#include <QtCore/QFile>

#include <functional>
#include <string>

using namespace Qt::StringLiterals;
namespace lab = common::laboratory;
namespace lac = common::lactation;

namespace {

// The flock's fill: its ewes' recording state apart from the register, the
// owners' settings left unfilled (no interval, no last controls kept).
lab::LaboratoryProfile flockProfile()
{
    lab::LaboratoryProfile p;
    p.lactation = smallherd::testing::lactationProfile();

    lab::PairingColumns &u = p.pairings;
    u.table = "MLK_UZORCI";
    u.barcodeKey = "PO_BARKODU";
    u.animalKey = "PO_ACS";
    u.barcode = "BARKOD";
    u.animal = "ACS";
    u.date = "DATUM";
    u.milk = "KOLICINA";
    u.milking = "MUZA";
    u.status = "STATUS";
    u.fat = "MAST";
    u.protein = "PROTEIN";
    u.taken = "PREUZET";
    u.booked = "UKNJIZEN";
    u.owner = "SH_VLASNIKA";
    u.sequence = "RB";

    lab::RecordedAnimalColumns &a = p.animals;
    a.table = "MLK_MUZNE";
    a.identifierKey = "PO_ACS";
    a.identifier = "ACS";
    a.owner = "SH_VLASNIKA";
    a.number = "LAKTACIJA";
    a.lastCalving = "DATUM_JAG";
    a.tattoo = "TETOVIR";
    a.breed = "RASA";
    a.birth = "DATUM";

    p.owners.table = "VLASNICI";
    p.owners.codeKey = "PO_SHVLASNIKA";
    p.owners.code = "SH_VLASNIKA";

    p.testDays.barcodeKey = "PO_BARKODU";
    p.testDays.barcode = "BARKOD";
    p.testDays.daysInMilk = "DANA";
    return p;
}

constexpr qint32 kLambing = 80000;
const QString kEwe = u"RS100200300"_s;

class SmallFlockLaboratory : public datatest::DatabaseTest
{
protected:
    SmallFlockLaboratory() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!session)
            return;
        using namespace smallherd;
        smallherd::testing::addOwners(*session, {{u"007"_s, u"Petrović Ana"_s}});
        datatest::insertRow<MLK_MUZNE>(*session, [](MLK_MUZNE &m) {
            m.ACS = kEwe;
            m.SH_VLASNIKA = u"007"_s;
            m.TETOVIR = u"T-17"_s;
            m.RASA = u"PRAMENKA"_s;
            m.DATUM = kLambing - 3 * 365;
            m.LAKTACIJA = 2;
            m.DATUM_JAG = kLambing;
        });
        datatest::insertRow<MLK_KONTROLE>(*session, [](MLK_KONTROLE &k) {
            k.RECNO = u"J1"_s;
            k.ACS = kEwe;
            k.DATUM_JAG = kLambing;
            k.PARITET = 2;
        });
        datatest::insertRow<MLK_FAKTORI>(*session, [](MLK_FAKTORI &f) {
            f.DONJA = 0;
            f.GORNJA = 24;
            f.FJ = 2;
            f.FV = 2;
        });
        datatest::insertRow<MLK_FAKTORIMASTI>(*session, [](MLK_FAKTORIMASTI &f) {
            f.DONJA = 0;
            f.GORNJA = 24;
            f.FM = 1;
        });
        // A test day on day 30 and the closing one on day 150, both of the morning.
        for (const auto &[code, day, status] :
             {std::tuple{u"B0001"_s, 30, u"A"_s}, std::tuple{u"B0002"_s, 150, u"Z"_s}}) {
            datatest::insertRow<MLK_UZORCI>(*session, [&](MLK_UZORCI &u) {
                u.BARKOD = code;
                u.ACS = kEwe;
                u.DATUM = kLambing + day;
                u.KOLICINA = 1.0;
                u.MUZA = u"Jutro"_s;
                u.STATUS = status;
                u.SH_VLASNIKA = u"007"_s;
            });
        }
    }

    // A third sample, B0003 on day 60, and every sample a test day: no closing.
    void addThirdSample()
    {
        using namespace smallherd;
        datatest::insertRow<MLK_UZORCI>(*session, [](MLK_UZORCI &u) {
            u.BARKOD = u"B0003"_s;
            u.ACS = kEwe;
            u.DATUM = kLambing + 60;
            u.KOLICINA = 1.0;
            u.MUZA = u"Jutro"_s;
            u.STATUS = u"A"_s;
            u.SH_VLASNIKA = u"007"_s;
        });
        exec(u"UPDATE {MLK_UZORCI} SET STATUS = 'A'"_s);
    }

    QStringList resultFile() const
    {
        return {u"BARCODE;ID;NAPOMENA;PROTEINI;X;MM;"_s, u"B0001;%1;;3.50;;6.00;"_s.arg(kEwe),
                u"B0002;%1;;3.50;;6.00;"_s.arg(kEwe)};
    }
};

TEST_P(SmallFlockLaboratory, BooksTestDaysAndClosesTheLactationInTheFlocksTables)
{
    core::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)), 7);
    lab::ImportRun run(*session, clock, flockProfile());
    ASSERT_TRUE(run.run(resultFile(), {}));
    EXPECT_EQ(run.booked(), 2);
    ASSERT_EQ(run.failures().size(), 1);   // the closing's protocol row
    EXPECT_EQ(run.failures().first().note, u"UPISANA"_s);

    // Each test day in the ewe's lactation 2, its 24-hour milk split over the
    // two milkings; the pairings marked taken over and booked.
    EXPECT_EQ(rows(u"SELECT ACS, DATUM_K - %1, LAKTACIJA, JUTARNJE, VECERNJE, MAST, PROTEIN, STATUS, BARKOD, DANA "
                   "FROM {MLK_KONTROLE} WHERE DATUM_K > 0 ORDER BY DATUM_K"_s.arg(kLambing)),
              QStringList({u"%1|30|2|1|1|6|3.5|A|B0001|30"_s.arg(kEwe), u"%1|150|2|1|1|6|3.5|Z|B0002|150"_s.arg(kEwe)}));
    EXPECT_EQ(rows(u"SELECT BARKOD, PREUZET, UKNJIZEN, MAST FROM {MLK_UZORCI} ORDER BY BARKOD"_s),
              QStringList({u"B0001|1|1|6"_s, u"B0002|1|1|6"_s}));

    // The closed lactation from the day after the lambing: 29 days at 2 kg and
    // 120 at 2 kg, carried on to 305 days at the closing day's 2 kg; fat 6 %
    // of each interval's milk in whole kilograms (3 + 14).
    EXPECT_EQ(rows(u"SELECT ACS, LAKTACIJA, SH_VLASNIKA, TETOVIR, RASA, DATUM_JAG - %1, POCETAK - %1, DUZINA, MLEKO, "
                   "KGMAST, ZAKLJUCENA - %1, MLEKO_S, KGMAST_S FROM {MLK_ZAKLJUCENE}"_s.arg(kLambing)),
              QStringList({u"%1|2|007|T-17|PRAMENKA|0|1|149|298|17|150|610|36"_s.arg(kEwe)}));

    // The recomputation's rewrite and the removal reach the same row through the profile.
    const lac::LactationStore store(*session, flockProfile().lactation);
    lac::ClosedRow row;
    row.animal = kEwe;
    row.breed = u"AVASI"_s;
    row.figures.number = 2;
    row.figures.milk = 320;
    row.figures.milkStd = 640;
    ASSERT_TRUE(store.writeClosed(row, lac::LactationStore::Write::RefreshExisting));
    EXPECT_EQ(rows(u"SELECT RASA, MLEKO, MLEKO_S, SH_VLASNIKA FROM {MLK_ZAKLJUCENE}"_s),
              QStringList({u"AVASI|320|640|007"_s}));
    bool removed = false;
    ASSERT_TRUE(store.removeClosed(kEwe, 2, &removed));
    EXPECT_TRUE(removed);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {MLK_ZAKLJUCENE}"_s), QStringList({u"0"_s}));
}

// An import the database refuses half way (a full disk) counts none of the
// samples of the batch it rolled back as booked, and its file may not go to
// the archive; neither may a file the user stopped before its end.
TEST_P(SmallFlockLaboratory, RefusedOrStoppedImportDoesNotCountItsFileAsBooked)
{
    addThirdSample();   // no closing: each run may book them again
    const QStringList file = {resultFile().at(0), resultFile().at(1), u"B0003;%1;;3.50;;6.00;"_s.arg(kEwe),
                              resultFile().at(2)};
    const QString booked = u"SELECT COUNT(*) FROM {MLK_KONTROLE} WHERE DATUM_K > 0"_s;
    core::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)), 7);

    refuseStatements(u"MLK_UZORCI"_s, u"UPDATE"_s, u"TRIM(NEW.BARKOD) = 'B0003'"_s, u"database or disk is full"_s);
    lab::ImportOptions options;
    options.again = true;
    options.commitEvery = 2;
    {
        lab::ImportRun run(*session, clock, flockProfile());
        const data::Result r = run.run(file, options);
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.text().contains(u"database or disk is full"_s)) << r.text().toStdString();
        EXPECT_EQ(run.booked(), 0);   // B0001 went with its batch
        EXPECT_FALSE(run.archivable());
        EXPECT_EQ(rows(booked), QStringList({u"0"_s}));
    }
    allowStatements(u"MLK_UZORCI"_s);
    {
        lab::ImportRun run(*session, clock, flockProfile());
        run.setProgress([](qint64 line) { return line < 1; });   // stopped after its first sample
        ASSERT_TRUE(run.run(file, options));
        EXPECT_EQ(run.booked(), 1);
        EXPECT_FALSE(run.archivable());
    }
    {
        // Stopped at its last line, the file was read whole.
        lab::ImportRun run(*session, clock, flockProfile());
        run.setProgress([](qint64 line) { return line < 3; });
        ASSERT_TRUE(run.run(file, options));
        EXPECT_EQ(run.booked(), 3);
        EXPECT_TRUE(run.archivable());
    }
    EXPECT_EQ(rows(booked), QStringList({u"3"_s}));
}

// A result file that fails part-way (a damaged disk, a stick pulled out) is
// no short file: the import stops with the system's words, the batch that
// was open is rolled back, and the file may not go to the archive as booked.
TEST_P(SmallFlockLaboratory, ReadErrorPartWayStopsTheImportWithTheBatchRolledBack)
{
    addThirdSample();
    const QStringList file = {resultFile().at(0), resultFile().at(1), u"B0003;%1;;3.50;;6.00;"_s.arg(kEwe),
                              resultFile().at(2), u"B0004;%1;;3."_s.arg(kEwe)};
    FailingDevice broken(file.join(u"\r\n"_s).toLatin1());
    lab::ResultFileReader reader;
    reader.setDevice(&broken);
    core::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)), 7);
    lab::ImportOptions options;
    options.commitEvery = 2;
    lab::ImportRun run(*session, clock, flockProfile());
    const data::Result r = run.run([&reader](lab::FileLine *line) { return reader.next(line); }, options);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.text(), u"The file could not be read past line 4: Input/output error"_s);
    EXPECT_TRUE(r.error().engineWords().contains(u"Input/output error"_s));
    EXPECT_EQ(run.booked(), 2);   // B0002, read before the error, went with its batch
    EXPECT_FALSE(run.archivable());
    EXPECT_EQ(rows(u"SELECT BARKOD FROM {MLK_KONTROLE} WHERE DATUM_K > 0 ORDER BY BARKOD"_s),
              QStringList({u"B0001"_s, u"B0003"_s}));
    EXPECT_EQ(rows(u"SELECT BARKOD FROM {MLK_UZORCI} WHERE UKNJIZEN = 1 ORDER BY BARKOD"_s),
              QStringList({u"B0001"_s, u"B0003"_s}));
}

// Result files damaged at random (cut, flipped bytes, long lines, NUL bytes
// and other encodings, fields left out), booked as the import books a file:
// no file crashes or stalls the run, every line it refuses is told with its
// number, and a sample is booked whole (its test day, its pairing marked) or
// not at all. HERDBOOK_FUZZ_ROUNDS sets how many files are tried.
TEST_P(SmallFlockLaboratory, DamagedResultFilesTellEveryRefusedLineAndBookSamplesWhole)
{
    const QList<QByteArray> seeds = {
        u"BARCODE;ID;NAPOMENA;PROTEINI;X;MM;\r\nB0001;%1;;3.50;;6.00;\r\nB0002;%1;;3,50;;6.00;\r\n"_s.arg(kEwe).toLatin1(),
        u"BARCODE;ID;NAPOMENA;PROTEINI;X;MM\nB0002;%1;K;3.41;x;4.02\nB0009;RS1;;3;;4\n\nB0001;%1;;;;;\n"_s.arg(kEwe).toLatin1(),
        "H\rB0001;" + kEwe.toLatin1() + ";;101;;-2;\r" + QByteArray(2100, 'x') + "\rB0002;;;3.5;;6;\r",
    };
    const QString path = folder.filePath(u"rezultati.txt"_s);
    core::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)), 7);
    fuzzing::Mutator random(52711);
    fuzzing::Watchdog watchdog(std::chrono::seconds(30));
    const int tries = fuzzing::rounds(60);
    qint64 booked = 0;
    for (int i = 0; i < tries; ++i) {
        exec(u"DELETE FROM {MLK_KONTROLE} WHERE DATUM_K > 0"_s);
        exec(u"DELETE FROM {MLK_ZAKLJUCENE}"_s);
        exec(u"UPDATE {MLK_UZORCI} SET PREUZET = 0, UKNJIZEN = 0, MAST = 0, PROTEIN = 0"_s);
        const QByteArray bytes = random.mutate(seeds[random.below(int(seeds.size()))], seeds);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(bytes), bytes.size());
        }
        lab::ResultFileReader reader;
        ASSERT_TRUE(reader.open(path));
        QList<int> refusedByReader;   // the header aside, which is passed over whatever it holds
        int lastLine = 0;
        const lab::LineSource next = [&](lab::FileLine *line) {
            if (!reader.next(line))
                return false;
            lastLine = line->number;
            if (!line->refusal.isEmpty() && line->number > 1)
                refusedByReader << line->number;
            return true;
        };
        lab::ImportRun run(*session, clock, flockProfile());
        watchdog.arm("result file " + std::to_string(i));
        const data::Result r = run.run(next, {});
        watchdog.disarm();
        ASSERT_TRUE(r) << "input " << i << ": " << r.text().toStdString();
        SCOPED_TRACE("input " + std::to_string(i));
        QList<int> told;
        for (const lab::Failure &f : run.failures()) {
            if (f.line.startsWith(u"ZL:"_s))
                continue;   // the closing's protocol rows
            bool number = false;
            const int line = f.line.trimmed().toInt(&number);
            ASSERT_TRUE(number) << f.line.toStdString();
            EXPECT_GE(line, 2);
            EXPECT_LE(line, lastLine);
            EXPECT_FALSE(f.reason.trimmed().isEmpty()) << "line " << line;
            told << line;
        }
        for (int line : std::as_const(refusedByReader))
            EXPECT_TRUE(told.contains(line)) << "line " << line << " the file gave as no text is not told";
        EXPECT_LE(run.booked() + qint64(told.size()), run.dataLines());
        const QString count = QString::number(run.booked());
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {MLK_KONTROLE} WHERE DATUM_K > 0"_s), QStringList{count});
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {MLK_UZORCI} WHERE UKNJIZEN = 1 AND PREUZET = 1"_s), QStringList{count});
        booked += run.booked();
    }
    // Most damage leaves some lines whole: some samples are booked.
    EXPECT_GT(booked, 0);
}

// A profile that leaves a role unfilled that the run needs is refused, and
// nothing is written.
struct Unfilled
{
    const char *name;
    std::function<void(lab::LaboratoryProfile &)> clear;
};


TEST_P(SmallFlockLaboratory, RefusesAProfileWithoutTheRolesItNeeds)
{
    const Unfilled cases[] = {
        {"milk factor bound", [](lab::LaboratoryProfile &p) { p.lactation.milkFactors.upper.clear(); }},
        {"fat factor", [](lab::LaboratoryProfile &p) { p.lactation.fatFactors.fatFactor.clear(); }},
    };
    for (const Unfilled &c : cases) {
        lab::LaboratoryProfile profile = flockProfile();
        c.clear(profile);
        core::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)), 7);
        lab::ImportRun run(*session, clock, profile);
        EXPECT_EQ(run.run(resultFile(), {}).code(), data::BadDeclaration) << c.name;
    }
    // A closed-lactations role missing: no sample can be told apart from a
    // closed lactation, so none is booked and each is a failure row.
    lab::LaboratoryProfile profile = flockProfile();
    profile.lactation.closed.milkStd.clear();
    core::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)), 7);
    lab::ImportRun run(*session, clock, profile);
    ASSERT_TRUE(run.run(resultFile(), {}));
    EXPECT_EQ(run.booked(), 0);
    EXPECT_EQ(run.failed(), 2);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {MLK_KONTROLE} WHERE DATUM_K > 0"_s), QStringList({u"0"_s}));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {MLK_ZAKLJUCENE}"_s), QStringList({u"0"_s}));
}

// The store refuses each read and write whose roles the profile leaves
// empty, naming them, and still serves the groups it names in full.
TEST_P(SmallFlockLaboratory, StoreRefusesTheGroupsOfRolesLeftEmpty)
{
    lac::LactationProfile profile = flockProfile().lactation;
    profile.events.identifier.clear();
    profile.events.controlDate.clear();
    profile.closed.milkStd.clear();
    const lac::LactationStore store(*session, profile);

    const QString events = u"the lactation profile names no events' identifier, control date"_s;
    QList<lac::TestDay> testDays;
    QList<lac::Calving> calvings;
    QHash<QString, lac::AnimalHistory> histories;
    bool flag = false;
    lac::ClosedRow row;
    row.animal = kEwe;
    row.figures.number = 2;
    const struct
    {
        const char *call;
        data::Result result;
        QString text;
    } cases[] = {
        {"testDays", store.testDays(kEwe, &testDays), events},
        {"calvings", store.calvings(kEwe, &calvings), events},
        {"histories", store.histories(u"1 = 1"_s, {}, &histories), events},
        {"closedExists", store.closedExists(kEwe, 2, &flag), u"the lactation profile names no closed-lactation column"_s},
        {"removeClosed", store.removeClosed(kEwe, 2), u"the lactation profile names no closed-lactation column"_s},
        {"writeClosed", store.writeClosed(row, lac::LactationStore::Write::CreateOrRefresh),
         u"the lactation profile names no closed-lactation column"_s},
        {"writeClosed refresh", store.writeClosed(row, lac::LactationStore::Write::RefreshExisting),
         u"the lactation profile names no closed-lactation column"_s},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.result.code(), data::BadDeclaration) << c.call;
        EXPECT_EQ(c.result.text(), c.text) << c.call;
    }
    QList<lac::FactorRow> factors;
    EXPECT_TRUE(store.milkFactors(&factors));
    EXPECT_TRUE(store.fatFactors(&factors));
}

INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockLaboratory, HB_ENGINES);

} // namespace
