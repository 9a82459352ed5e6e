// Svinje's shows on one SQLite file: an owner of 3,000 sows with 30,000
// litters (each sow's parents in the register) and 10,000 sows' lines of an
// organisation's show year.
// - BM_Intake / BM_Closing: a sows' order of the owner taken in (3,000 lines)
//   and closed (3,000 lines numbered, their slots and grades written); the
//   order is emptied between runs, untimed. Measured alone.
// - BM_SowsRecord / BM_RawSowsRecord: NoviKomisijskiK's record of the owner
//   laid out into its pages, against the same reads done directly (the owner's
//   females, each one's litters and two parents by prepared statements).
// - BM_CommissionXml / BM_RawCommissionXml: KomisijskiZapisnici2XML's four
//   files over the 10,000 lines, against the same four statements read raw
//   and the same bytes written.
// Target for the two pairs: within 2 times the direct reads and writes.
// The file is built once in the build folder (bench-data-svinje-shows/).

#include "svinje/shows/commissionxml.h"
#include "svinje/shows/periodrecords.h"
#include "svinje/shows/pigshows.h"
#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/KZNAL.h"
#include "svinje_dict/tables/KZSTA_K.h"
#include "svinje_dict/tables/KZSTA_N.h"
#include "svinje_dict/tables/KZSTA_NZ.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/OCENES.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/page.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

#include "bench/support/keptdata.h"
#include "bench/support/rawrows.h"

#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <limits>

namespace {

using namespace Qt::StringLiterals;
using benchsupport::numbers;

// The three sizes are tied to the fill below. Litters are dealt ten to a sow by i / 10, so litter
// 29,999 falls to sow 2,999, and kLitters must stay ten times kSows. Lines are dealt over 100
// owners by i % 100, which gives 100 lines each.
constexpr int kSows = 3000;
constexpr int kLitters = 30000;
constexpr int kLines = 10000;
// Day of the orders and end of the record's period. The youngest seeded litter lies 9 * 150 =
// 1,350 days after 1 January 2020, in September 2023, so this upper bound cuts off no litter.
const qint32 kShowDay = core::dayNumber(2024, 3, 15);

// Null until bigSession() first runs, then shared by all the benchmarks in the process.
std::unique_ptr<data::Session> session;

// Dereferences the shared session, so bigSession() must have set it before.
void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

// Each benchmark calls this ahead of its timing loop, so that opening and filling the file is not
// counted.
data::Session &bigSession()
{
    if (session)
        return *session;
    // Stays false unless keptSession() sets it. A change to the INSERTs below therefore has no
    // effect on a kept file that is not reported as fresh.
    bool fresh = false;
    session = benchsupport::keptSession(svinje::dictionary(), u"bench-data-svinje-shows"_s, &fresh);
    using namespace svinje;
    // Opened on a kept file too, not just before a fill. KZSTA_N, KZSTA_NZ and OCENES get no rows
    // from the fill, but the statements further down still name them.
    benchsupport::openTables(*session, {&SVINJE::def(), &VLASNICI::def(), &MESTA::def(), &Sluzbe::def(), &SPRAS::def(),
                                        &PRIPUST::def(), &KZNAL::def(), &KZSTA_K::def(), &KZSTA_N::def(),
                                        &KZSTA_NZ::def(), &OCENES::def()});
    if (fresh) {
        // One transaction spans the whole fill, so SQLite doesn't commit after every INSERT and
        // nothing is final until commitFill().
        data::Transaction tx(*session);
        run(u"INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1) VALUES (5, 'ROO 5')"_s);
        run(u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) VALUES ('11000', 'Mesto', 5)"_s);
        run(numbers(100) + u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SIFRA, ADRESA, SH_MESTA) SELECT printf('%04d', i), "
                           "'Vlasnik ' || i, printf('%04d', i), 'Selo ' || i, '11000' FROM n"_s);
        // The owner 0000: 3,000 sows, their 100 sires and 100 dams.
        run(numbers(kSows) + u"INSERT INTO {SVINJE} (SH_VLASNIKA, SH_ODG, ID, TETOVIR, RASA, POL, DATUM, KLASA, OTAC, "
                             "MAJKA, HB, OCENAEXT, GOD1, EXT1, STATUS) SELECT '0000', '0000', printf('RSA%07d', i), "
                             "CAST(i AS TEXT), 'LANDRAS', 'Ž', %1, 'I', CAST(100000 + i % 100 AS TEXT), CAST(200000 + i % 100 AS TEXT), "
                             "'HB' || i, 4, 2023, 4.5, '' FROM n"_s.arg(core::dayNumber(2021, 1, 1)));
        // Makes the animals that OTAC and MAJKA point to. Row 5 becomes the male 100005, row 105
        // the female 200000 + 105 - 100 = 200005. SH_ODG is 0000 because the raw parent lookup
        // searches by it.
        run(numbers(200) + u"INSERT INTO {SVINJE} (SH_VLASNIKA, SH_ODG, ID, TETOVIR, RASA, POL, HB, RB, KLASA, SI) "
                           "SELECT '0000', '0000', printf('RSP%07d', i), CAST(CASE WHEN i < 100 THEN 100000 + i ELSE "
                           "200000 + i - 100 END AS TEXT), 'LANDRAS', CASE WHEN i < 100 THEN 'M' ELSE 'Ž' END, "
                           "'HB-P' || i, '', 'E', 105 FROM n"_s);
        // Integer division picks the sow and the remainder her litter: i = 27 is sow 2, LEGLO 8,
        // born 7 * 150 = 1,050 days after the first day, with DATUMZ 30 days later. The single
        // arg() puts the same day in both places of %1.
        run(numbers(kLitters) + u"INSERT INTO {SPRAS} (SH_VLAM, TETOVIRM, DATUM, RECNO, LEGLO, ZIVIH, MRTVIH, DATUMZ, KOMZ) "
                                "SELECT '0000', CAST(i / 10 AS TEXT), %1 + (i % 10) * 150, CAST(i AS TEXT), 1 + i % 10, "
                                "10, 1, %1 + (i % 10) * 150 + 30, 9 FROM n"_s.arg(core::dayNumber(2020, 1, 1)));
        // 10,000 sows' lines of the show year 2024 over the 100 owners, in organisation 5.
        run(numbers(100) + u"INSERT INTO {KZNAL} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, DATUM) SELECT 2024, 1, 'Krmače', "
                           "'JORKŠIR', printf('%04d', i), %1 FROM n"_s.arg(kShowDay));
        run(numbers(kLines) + u"INSERT INTO {KZSTA_K} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ, "
                              "HBRB, DATUM_R, BROJ_LEGALA, UK_ZIVO, OCENA_EXT, KLASA, SH_SLUZBE) SELECT 2024, 1, 'Krmače', "
                              "'JORKŠIR', printf('%04d', i % 100), i / 100 + 1, CAST(i AS TEXT), printf('RSX%07d', i), "
                              "'HB:' || i, %1, 3, 31, 4.5, 'E', 5 FROM n"_s.arg(core::dayNumber(2021, 5, 5)));
        benchsupport::commitFill(tx);
    }
    return *session;
}

// These key values must equal those of the KZNAL row that resetOrder() inserts.
svinje::KZNAL intakeOrder()
{
    svinje::KZNAL o;
    o.GODINA = 2024;
    o.OZNAKA = 0;
    o.TIP = u"Krmače"_s;
    o.RASA = u"LANDRAS"_s;
    o.SH_VLASNIKA = u"0000"_s;
    o.DATUM = kShowDay;
    return o;
}

// Puts the tables back to an order with a heading and no lines, so that each run starts with the
// same work. Only OZNAKA 0 is deleted, which spares the 10,000 seeded lines. GOD2 and RBSMOTRA2
// are cleared on the owner's animals, while the seeded GOD1 of 2023 stays.
void resetOrder()
{
    run(u"DELETE FROM {KZSTA_K} WHERE GODINA = 2024 AND OZNAKA = 0"_s);
    run(u"DELETE FROM {KZNAL} WHERE GODINA = 2024 AND OZNAKA = 0"_s);
    run(u"DELETE FROM {OCENES}"_s);
    run(u"UPDATE {SVINJE} SET GOD2 = 0, RBSMOTRA2 = 0 WHERE SH_VLASNIKA = '0000'"_s);
    run(u"INSERT INTO {KZNAL} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, DATUM) VALUES (2024, 0, 'Krmače', 'LANDRAS', "
        "'0000', %1)"_s.arg(kShowDay));
}

// Nothing is reset after the loop, so the last run's order stays in the tables until the next
// resetOrder().
void BM_Intake(benchmark::State &state)
{
    data::Session &s = bigSession();
    int lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetOrder();
        state.ResumeTiming();
        const svinje::ShowOutcome out = svinje::PigShows(s).takeIn(intakeOrder());
        if (!out.ok())
            state.SkipWithError(qPrintable(out.result.text()));
        lines = out.lines;
    }
    // Reported beside the time, so a run that took in fewer lines than expected shows up in the
    // results.
    state.counters["lines"] = lines;
}

void BM_Closing(benchmark::State &state)
{
    data::Session &s = bigSession();
    int lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Closing needs an order with lines, so the intake is repeated here while the clock is
        // stopped.
        resetOrder();
        (void)svinje::PigShows(s).takeIn(intakeOrder());
        state.ResumeTiming();
        const svinje::ShowOutcome out = svinje::PigShows(s).close(intakeOrder());
        if (!out.ok())
            state.SkipWithError(qPrintable(out.result.text()));
        lines = out.lines;
    }
    state.counters["lines"] = lines;
}

// The dates are fixed, not taken from today, so that runs on different days ask for the same
// record. The raw version binds the same owner and the same last day.
svinje::PeriodRecordChoice recordChoice()
{
    return {.owner = u"0000"_s, .ownerName = u"Vlasnik"_s, .ownerAddress = QString(), .placeName = QString(), .from = 0,
            .to = kShowDay, .reportDate = kShowDay, .allBreeds = false, .scores = true, .query = QString()};
}

void BM_SowsRecord(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        // Made anew inside the loop, so building the print is timed together with its run.
        const auto print = svinje::sowsPeriodRecord(s, svinje::SowRecordKind::UpToEnd, recordChoice());
        // The pages as the print's run collects them for the preview or the PDF file.
        report::PageCollector pages;
        print->runTo(pages, print->request());
        benchmark::DoNotOptimize(pages.pages.size());
    }
}

void BM_RawSowsRecord(benchmark::State &state)
{
    data::Session &s = bigSession();
    auto name = [&s](const data::TableDef &t) { return s.access(t).sqlName(); };
    // Columns are read by position through SVINJE::Field, so SELECT * depends on the table's
    // columns standing in the order of that enum.
    const QString pigs = u"SELECT * FROM %1 WHERE SH_VLASNIKA = ? AND POL <> 'M' AND STATUS <> 'I' ORDER BY SH_VLASNIKA, "
                         "TETOVIR"_s.arg(name(svinje::SVINJE::def()));
    for (auto _ : state) {
        // Both statements are prepared once per run and then rebound for each sow, so the
        // preparing is timed but not repeated thousands of times.
        QSqlQuery litters = s.connection().query(), parents = s.connection().query();
        litters.prepare(u"SELECT DATUM, DATUMZ, ZIVIH, MRTVIH, KOMZ, LEGLO FROM %1 WHERE SH_VLAM = ? AND TETOVIRM = ? "
                        "AND DATUM >= ? AND DATUM <= ? ORDER BY DATUM"_s.arg(name(svinje::SPRAS::def())));
        parents.prepare(u"SELECT TETOVIR, HB, RB, SI, KLASA FROM %1 WHERE SH_ODG = ? AND TETOVIR = ?"_s.arg(
            name(svinje::SVINJE::def())));
        const auto rows = benchsupport::rawRows(state, s.connection().query(), pigs, {u"0000"_s});
        qint64 read = 0;
        const int tattoo = svinje::SVINJE::Field::TETOVIR;
        for (const QVariantList &row : rows) {
            litters.bindValue(0, u"0000"_s);
            litters.bindValue(1, row.value(tattoo));
            // The lowest possible day keeps the range condition in the statement without excluding
            // any litter.
            litters.bindValue(2, std::numeric_limits<qint32>::min());
            litters.bindValue(3, kShowDay);
            litters.exec();
            while (litters.next())
                read += litters.value(2).toInt();
            // Two lookups per sow, sire then dam. For sow 205 they search for 100005 and 200005
            // under SH_ODG 0000.
            for (int f : {int(svinje::SVINJE::Field::OTAC), int(svinje::SVINJE::Field::MAJKA)}) {
                parents.bindValue(0, u"0000"_s);
                parents.bindValue(1, row.value(f));
                parents.exec();
                while (parents.next())
                    read += parents.value(1).toString().size();
            }
        }
        // The sum has no meaning of its own. It uses the values read, so that the compiler can't
        // drop the work.
        benchmark::DoNotOptimize(read);
    }
}

// An empty text means success, otherwise it holds the reason and the benchmark is marked as
// failed.
void BM_CommissionXml(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state)
        if (const QString failure = svinje::writeCommissionXml(s, {5, 2024, false}); !failure.isEmpty())
            state.SkipWithError(qPrintable(failure));
}

void BM_RawCommissionXml(benchmark::State &state)
{
    data::Session &s = bigSession();
    // The same bytes, made beforehand; the same statements read raw.
    svinje::CommissionCounts counts;
    // Built before the loop, so composing the XML stays out of the raw time. files[i] is later
    // written after statements[i] is read, so both lists must keep the same order.
    QList<QByteArray> files;
    for (svinje::CommissionFile f : {svinje::CommissionFile::Sows, svinje::CommissionFile::FirstFarrowing,
                                     svinje::CommissionFile::Gilts, svinje::CommissionFile::Boars})
        files << svinje::registerXmlBytes(svinje::commissionXml(s, f, {5, 2024, false}, counts));
    auto name = [&s](const data::TableDef &t) { return s.access(t).sqlName(); };
    QStringList statements;
    // KZSTA_K stands twice because the sows' file and the first farrowing file both pair with it;
    // then come KZSTA_NZ for gilts and KZSTA_N for boars. The condition on m.SH_SLUZBE drops lines
    // whose owner has no matching place, despite the LEFT JOINs.
    for (const data::TableDef *lines : {&svinje::KZSTA_K::def(), &svinje::KZSTA_K::def(), &svinje::KZSTA_NZ::def(),
                                        &svinje::KZSTA_N::def()})
        statements << u"SELECT l.*, n.DATUM, n.CLAN1, n.CLAN2, n.CLAN3, v.SIFRA, v.IME, v.ADRESA, m.NAZIV FROM %1 l "
                      "LEFT JOIN %2 n ON n.GODINA = l.GODINA AND n.SH_VLASNIKA = l.SH_VLASNIKA AND n.OZNAKA = l.OZNAKA "
                      "AND n.TIP = l.TIP AND n.RASA = l.RASA LEFT JOIN %3 v ON v.SH_VLASNIKA = l.SH_VLASNIKA LEFT JOIN "
                      "%4 m ON m.SH_MESTA = v.SH_MESTA WHERE l.GODINA = ? AND l.SH_SLUZBE = ? AND m.SH_SLUZBE = ? "
                      "ORDER BY l.GODINA, l.SH_VLASNIKA, l.OZNAKA, l.TIP, l.RASA, l.REDBR, l.TETOVIR"_s
                          .arg(name(*lines), name(svinje::KZNAL::def()), name(svinje::VLASNICI::def()),
                               name(svinje::MESTA::def()));
    const QString folder = core::DataRoot::resolve(u"c:\\tolvenk\\xml"_s);
    QDir().mkpath(folder);
    for (auto _ : state) {
        for (int i = 0; i < statements.size(); ++i) {
            // Bound in order to the year, the line's SH_SLUZBE and the place's SH_SLUZBE.
            const auto rows = benchsupport::rawRows(state, s.connection().query(), statements[i], {2024, 5, 5});
            // QSaveFile writes to a temporary file and puts it in place only on commit(), so a
            // failed open or a short write leaves any earlier raw_0.XML to raw_3.XML as it was.
            QSaveFile file(QDir(folder).filePath(u"raw_%1.XML"_s.arg(i)));
            if (!file.open(QIODevice::WriteOnly) || file.write(files[i]) != files[i].size() || !file.commit())
                state.SkipWithError("file failed");
            benchmark::DoNotOptimize(rows.size());
        }
    }
}

// The count is fixed at three runs, so the library doesn't repeat these slow bodies to fill a
// minimum time.
BENCHMARK(BM_Intake)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Closing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SowsRecord)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawSowsRecord)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CommissionXml)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawCommissionXml)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed. The
    // offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    // The session is still null here and goes in by reference, as a unique_ptr can't be copied.
    return benchsupport::runBenchmarks(argc, argv, session);
}
