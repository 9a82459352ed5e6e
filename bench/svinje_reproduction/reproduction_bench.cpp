// Svinje's litters and matings against the raw engine on the same SQLite file:
// - BM_ListOpen / BM_RawOpen: SvaPrasenja's own declaration (the litter with
//   its boar, sow, owner and place joined) opened on one year of 2,000,000
//   litters with its count, against the same keyset page and COUNT(*) sent raw;
// - BM_Expected / BM_RawExpected: the expected farrowings of a month among
//   1,000,000 matings filled into the session's work table, against the same
//   INSERT ... SELECT sent raw.
// Targets: within 1.5 times the raw page and count; within 2 times the raw statement.
// The file is built once in the build folder (bench-data-svinje-reproduction/).

#include "svinje/reproduction/alllitters.h"
#include "svinje/reproduction/expectedfarrowings.h"
#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/ASVINJE.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/OCPRAS.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include "bench/support/keptdata.h"
#include "bench/support/rawrows.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

constexpr int kLitters = 2000000;
constexpr int kMatings = 1000000;
// The fill statements repeat this count as the literal 100000, both as the modulus that picks a
// litter's or mating's pig and as the divisor that numbers the rounds. Change them together, or
// dams will point at pigs that do not exist. The 100000 added to a tattoo is only an offset.
constexpr int kSows = 100000;
constexpr int kPage = 100;

const qint32 kYearFrom = core::dayNumber(2023, 1, 1);
const qint32 kYearTo = core::dayNumber(2023, 12, 31);
// These bound the expected farrowing, not the mating: with 115 days between them, March 2023
// selects matings from 6 November to 6 December 2022.
const qint32 kMonthFrom = core::dayNumber(2023, 3, 1);
const qint32 kMonthTo = core::dayNumber(2023, 3, 31);
// Litters and matings spread over twenty years ending with 2023.
const qint32 kFirstDay = core::dayNumber(2004, 1, 1);
// Twenty years with five leap days make 7305 days. Litter dates wrap at this length, so one year
// holds about 2,000,000 * 365 / 7305, or nearly 100,000 litters.
const int kDays = core::dayNumber(2024, 1, 1) - core::dayNumber(2004, 1, 1);

std::unique_ptr<data::Session> session;

// The session is made on first use, inside a benchmark, so the QApplication that Qt's SQL drivers
// rely on already exists. Later calls return the same session at once, which lets the timed loops
// call this freely.
data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(svinje::dictionary(), u"bench-data-svinje-reproduction"_s, &fresh);
    benchsupport::openTables(*session, {&svinje::SVINJE::def(), &svinje::VLASNICI::def(), &svinje::MESTA::def(),
                                        &svinje::SPRAS::def(), &svinje::PRIPUST::def()});
    // A kept file skips the whole fill, so a change to the counts or formulas here shows only once
    // keptSession reports a fresh file again.
    if (fresh) {
        using benchsupport::numbers;
        auto run = [](const QString &sql) { benchsupport::run(*session, sql); };
        data::Transaction tx(*session);
        run(numbers(50) + u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) SELECT printf('%05d', i), 'Mesto ' || i, i % 9 FROM n"_s);
        run(numbers(500) + u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) "
                           "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 50) FROM n"_s);
        // The sows, and a boar of each owner.
        run(numbers(kSows) + u"INSERT INTO {SVINJE} (SH_VLASNIKA, SH_ODG, ID, TETOVIR, RASA, POL, HB, RB) "
                             "SELECT printf('%04d', i % 500), printf('%04d', i % 500), printf('RS%08d', i), "
                             "printf('%d', 100000 + i), 'VELIKI JORKSIR', CASE WHEN i < 500 THEN 'M' ELSE 'Ž' END, "
                             "'HB' || i, 'RB' || i FROM n"_s);
        // Dam and boar repeat the pig formulas, so the joins find them. Litter 100,777 belongs to
        // tattoo 100777 of owner 0277, with that owner's boar 100277 as sire, and is numbered 1 +
        // 1 = 2.
        run(numbers(kLitters) + u"INSERT INTO {SPRAS} (SH_VLAM, TETOVIRM, SH_VLAO, TETOVIRO, DATUM, RECNO, LEGLO, ZIVIH, "
                                "MTETOD, MTETDO, ZTETOD, ZTETDO, KNJIGA, GODINA, REDBR) "
                                "SELECT printf('%04d', (i % 100000) % 500), printf('%d', 100000 + i % 100000), "
                                "printf('%04d', i % 500), printf('%d', 100000 + i % 500), "_s
                                + QString::number(kFirstDay) + u" + (i * 7) % "_s + QString::number(kDays)
                                + u", printf('%d', i), 1 + i / 100000, 10, 0, 0, 0, 0, 'RP05', 2023, i FROM n"_s);
        // Each round of 100,000 matings starts 730 days after the previous one and spreads over
        // 700 days, so rounds never overlap. The chosen month falls in the round starting at day
        // 6570, on its days 314 to 344: about 31 / 700 of 100,000, or 4,400 matings, before the
        // statement's other filters.
        run(numbers(kMatings) + u"INSERT INTO {PRIPUST} (SH_V, TETOVIR_K, SH_O, TETOVIR_O, DATUM, KONTROLA) "
                                "SELECT printf('%04d', (i % 100000) % 500), printf('%d', 100000 + i % 100000), "
                                "printf('%04d', i % 500), printf('%d', 100000 + i % 500), "_s
                                + QString::number(kFirstDay) + u" + (i / 100000) * 730 + (i * 13) % 700"_s
                                + u", CASE WHEN i % 11 = 0 THEN 'N' ELSE '' END FROM n"_s);
        benchsupport::commitFill(tx);
        // Gathers SQLite's planner statistics once the rows are in. They are stored in the file,
        // so later runs plan with them too.
        run(u"ANALYZE"_s);
    }
    return *session;
}

QString sqlName(const data::TableDef &t)
{
    return bigSession().access(t).sqlName();
}

// ---- the list of all litters ----

void BM_ListOpen(benchmark::State &state)
{
    // Built on the first call, after main has set the period. No dates are passed here, while the
    // raw side binds the year's constants itself.
    static const ui::ListDeclaration declaration = svinje::allLittersList(false);
    for (auto _ : state) {
        ui::RecordListView list(bigSession(), declaration);
        // The count is the list's own, "Ukupno prašenja:", made as it opens.
        qint64 rows = 0;
        // The total is fetched by its label, so this text must match the declaration's. A list
        // that opens empty or counts zero is reported as an error instead of being timed as a fast
        // success.
        if (!list.open() || list.rowCount() == 0 || (rows = list.total(u"Ukupno prašenja:"_s).toLongLong()) == 0)
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(rows);
    }
}

void BM_RawOpen(benchmark::State &state)
{
    // The position in this array is the alias number in the joins below, so the two orders must
    // agree. ASVINJE supplies the column names for t1, though the join reads the SVINJE table for
    // both boar and sow.
    const data::TableDef *tables[] = {&svinje::SPRAS::def(), &svinje::ASVINJE::def(), &svinje::SVINJE::def(),
                                      &svinje::VLASNICI::def(), &svinje::MESTA::def()};
    QStringList columns;
    for (int t = 0; t < 5; ++t)
        for (int f = 0; f < tables[t]->fieldCount; ++f)
            columns << u"t%1.\"%2\""_s.arg(t).arg(QString::fromLatin1(tables[t]->fields[f].column));
    const QString from = u" FROM %1 t0 LEFT JOIN %2 t1 ON t1.SH_ODG = t0.SH_VLAO AND t1.TETOVIR = t0.TETOVIRO "
                         "LEFT JOIN %2 t2 ON t2.SH_VLASNIKA = t0.SH_VLAM AND t2.TETOVIR = t0.TETOVIRM "
                         "LEFT JOIN %3 t3 ON t3.SH_VLASNIKA = t2.SH_VLASNIKA LEFT JOIN %4 t4 ON t4.SH_MESTA = t3.SH_MESTA "
                         "WHERE t0.DATUM >= ? AND t0.DATUM <= ?"_s
                             .arg(sqlName(svinje::SPRAS::def()), sqlName(svinje::SVINJE::def()),
                                  sqlName(svinje::VLASNICI::def()), sqlName(svinje::MESTA::def()));
    const QString page = u"SELECT "_s + columns.join(u", "_s) + from
                         + u" ORDER BY t0.DATUM, t0.SH_VLAM COLLATE HB_SR, t0.TETOVIRM COLLATE HB_SR, t0.RECNO COLLATE HB_SR LIMIT %1"_s.arg(kPage);
    // The joins can be left out of the count: owner, place and tattoo keys do not repeat in this
    // data, so the left joins neither drop nor multiply litters.
    const QString count = u"SELECT COUNT(*) FROM %1 t0 WHERE t0.DATUM >= ? AND t0.DATUM <= ?"_s.arg(sqlName(svinje::SPRAS::def()));
    for (auto _ : state) {
        const auto rows = benchsupport::rawRows(state, bigSession().connection().query(), page, {kYearFrom, kYearTo});
        const auto counted = benchsupport::rawRows(state, bigSession().connection().query(), count, {kYearFrom, kYearTo});
        benchmark::DoNotOptimize(rows.size() + counted.size());
    }
}

// ---- the expected farrowings ----

void BM_Expected(benchmark::State &state)
{
    for (auto _ : state)
        if (!svinje::fillExpectedFarrowings(bigSession(), kMonthFrom, kMonthTo))
            state.SkipWithError("fill failed");
}

void BM_RawExpected(benchmark::State &state)
{
    (void)svinje::fillExpectedFarrowings(bigSession(), kMonthFrom, kMonthTo);   // the work table made
    const QString work = sqlName(svinje::OCPRAS::def());
    const QString matings = sqlName(svinje::PRIPUST::def());
    const QString litters = sqlName(svinje::SPRAS::def());
    // The farrowing number is one more than that of the sow's latest litter up to 145 days after
    // mating, or 1 if she has none; after litter 4 it is 5. A litter 80 to 145 days after mating
    // means she has already farrowed, and the mating is dropped. COALESCE keeps matings whose
    // KONTROLA is null, which a bare <> would lose.
    const QString sql = u"INSERT INTO %1 (DATUM, SH_V, TETOVIR_K, SH_O, TETOVIR_O, KONTROLA, BROJ_PRIP, PRIMEDBA, DATUM_PRAS, RB_PRAS) "
                        "SELECT p.DATUM, p.SH_V, p.TETOVIR_K, p.SH_O, p.TETOVIR_O, p.KONTROLA, p.BROJ_PRIP, p.PRIMEDBA, p.DATUM + 115, "
                        "COALESCE((SELECT s.LEGLO FROM %3 s WHERE s.SH_VLAM = p.SH_V AND s.TETOVIRM = p.TETOVIR_K "
                        "AND s.DATUM <= p.DATUM + 145 ORDER BY s.DATUM DESC, s.RECNO DESC LIMIT 1), 0) + 1 FROM %2 p "
                        "WHERE p.DATUM >= ? AND p.DATUM <= ? AND COALESCE(p.KONTROLA, '') <> '-' "
                        "AND UPPER(COALESCE(p.KONTROLA, '')) <> 'N' AND NOT EXISTS (SELECT 1 FROM %3 f "
                        "WHERE f.SH_VLAM = p.SH_V AND f.TETOVIRM = p.TETOVIR_K AND f.DATUM >= p.DATUM + 80 "
                        "AND f.DATUM <= p.DATUM + 145)"_s.arg(work, matings, litters);
    for (auto _ : state) {
        // Emptying the work table is part of the timed work. Without it each pass would add its
        // rows to those of the last.
        QSqlQuery clear = bigSession().connection().query();
        QSqlQuery fill = bigSession().connection().query();
        if (!clear.exec(u"DELETE FROM "_s + work) || !fill.prepare(sql))
            state.SkipWithError("raw statement failed");
        // The 115 days are taken off the bounds, leaving p.DATUM bare in the WHERE so that an
        // index on it can be used. The order follows the two question marks.
        fill.addBindValue(kMonthFrom - 115);
        fill.addBindValue(kMonthTo - 115);
        if (!fill.exec())
            state.SkipWithError("raw statement failed");
    }
}

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Expected)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawExpected)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this while QApplication is constructed, so it has to be set first; offscreen lets
    // the list widgets run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    // The current period is read and only its ends replaced, keeping whatever else it holds. This
    // must come before the benchmarks run, and the year must stay the one BM_RawOpen binds, or the
    // two sides would read different litters.
    ui::Period year = state.period();
    year.from = kYearFrom;
    year.to = kYearTo;
    state.setPeriod(year);
    return benchsupport::runBenchmarks(argc, argv, session);
}
