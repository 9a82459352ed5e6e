// Koze's summary by quarter and regional summary by office over 1,000,000 plan
// lines (2,000 bucks, 100,000 does of 5,000 owners in 300 places of four
// offices, three plan years) filled as their windows open them, against the
// raw grouped statements on the same SQLite file:
// - BM_QuarterSummary / BM_RawQuarterSummary: the lines per year, quarter
//   and from-day;
// - BM_RegionalSummary / BM_RawRegionalSummary: the registered does of plan
//   year 2025 per office, buck and owner.
// Target: each within 1.5 times the raw statements.

#include "bench/support/keptdata.h"
#include "families/flock/matingplans/summaries.h"
#include "koze/mating-plans/matingplanprocedures.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/SPARS.h"
#include "koze_dict/tables/VLASNICI.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

// Ten blocks of 100,000 lines, with year and quarter set by the block. Line i = 250003 is in block
// 2: year 2023 + 2 = 2025, quarter 1, from-day 80000 + 200 + 3 = 80203, doe RD00050003, buck
// RB000003, owner 0003.
constexpr int kLines = 1000000;
std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    using namespace benchsupport;
    bool fresh = false;
    session = keptSession(koze::dictionary(), QStringLiteral("bench-data-koze-summaries"), &fresh);
    openTables(*session, {&koze::SPARS::def(), &koze::Ovce::def(), &koze::VLASNICI::def(), &koze::MESTA::def()});
    if (fresh) {
        data::Session &s = *session;
        data::Transaction fill(s);
        // Keys are printed with the same widths in each table (place %05d, owner %04d, doe
        // RD%08d), because the summaries join them as text. Owner 7 is in place 00007 and so under
        // office 1 + 7 % 4 = 4.
        run(s, numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                             "SELECT printf('%05d', i), 'Mesto ' || i, 1 + i % 4 FROM n"));
        run(s, numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) "
                                              "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300) FROM n"));
        run(s, numbers(100000) + QStringLiteral("INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, RASA) "
                                                "SELECT printf('RD%08d', i), printf('T%d', i), printf('%04d', i % 5000),"
                                                " 'Ž', 'SANSKA' FROM n"));
        // Each doe once per plan year and quarter start; every tenth line a from-day of its own.
        run(s, numbers(kLines) + QStringLiteral(
                   "INSERT INTO {SPARS} (ID, GODINA, KVARTAL, ODDANA, ID_OVCE, SH_VLASNIKA, TETOVIR, NAPOMENA)"
                   " SELECT printf('RB%06d', i % 2000), 2023 + (i / 100000) % 3, 1 + (i / 300000) % 4,"
                   " 80000 + 100 * ((i / 100000) % 10) + (i % 10), printf('RD%08d', i % 100000),"
                   " printf('%04d', (i % 100000) % 5000), printf('T%d', i % 100000), '' FROM n"));
        commitFill(fill);
        // Run once the rows are in, so that SQLite chooses its query plans by the real table
        // sizes.
        run(s, QStringLiteral("ANALYZE"));
    }
    return *session;
}

QString sqlOf(const QString &sql)
{
    return data::Statement(bigSession(), sql).sql();
}

// The session is fetched inside the timed loop, so it must be open before the benchmark starts;
// main sees to that.
void fill(benchmark::State &state, flock::matingplans::SummaryKind kind, const flock::matingplans::SummaryChoice &c)
{
    for (auto _ : state) {
        const data::Result r = flock::matingplans::fillSummary(bigSession(), koze::matingPlanProfile(), kind, c);
        if (!r)
            state.SkipWithError(r.text().toUtf8().constData());
    }
}

// `create` is sent as it stands and must hold no {NAME}; only `insert` goes through sqlOf.
void raw(benchmark::State &state, const QString &create, const QString &insert)
{
    QSqlQuery q = bigSession().connection().query();
    for (auto _ : state) {
        // A temp table lasts as long as its connection, so the one from the last pass is still
        // there. The other raw benchmark uses the same name with other columns, so the table is
        // made anew each time.
        bool ok = q.exec(QStringLiteral("DROP TABLE IF EXISTS temp.raw_summary")) && q.exec(create)
                  && q.exec(sqlOf(insert));
        if (!ok)
            state.SkipWithError("raw summary failed");
    }
}

void BM_QuarterSummary(benchmark::State &state)
{
    fill(state, flock::matingplans::SummaryKind::ByQuarter, {});
}

void BM_RawQuarterSummary(benchmark::State &state)
{
    // The ten blocks have ten from-days each, which gives about 100 groups of 10,000 lines.
    raw(state, QStringLiteral("CREATE TEMP TABLE raw_summary (GODINA INTEGER, KVARTAL INTEGER, ODDANA INTEGER, UKUPNO INTEGER)"),
        QStringLiteral("INSERT INTO temp.raw_summary SELECT GODINA, KVARTAL, ODDANA, COUNT(*) FROM {SPARS}"
                       " GROUP BY GODINA, KVARTAL, ODDANA"));
}

void BM_RegionalSummary(benchmark::State &state)
{
    // The year must be the one in the WHERE of the raw statement, or the two sides would count
    // different lines.
    fill(state, flock::matingplans::SummaryKind::ByOffice, {2025, 0, 0, {}});
}

void BM_RawRegionalSummary(benchmark::State &state)
{
    // Values go in by position, so the SELECT keeps the column order of the table. A line counts
    // only if its doe, owner and place are all found. Buck and owner pairs repeat every 10,000
    // lines, so the 300,000 lines of 2025 make about 10,000 groups of 30.
    raw(state, QStringLiteral("CREATE TEMP TABLE raw_summary (SH_SLUZBE INTEGER, ID TEXT, UKUPNO INTEGER, SH_VLASNIKA TEXT)"),
        QStringLiteral("INSERT INTO temp.raw_summary SELECT COALESCE(M.SH_SLUZBE, 0), S.ID, COUNT(*), S.SH_VLASNIKA"
                       " FROM {SPARS} S JOIN {Ovce} O ON O.ACS = S.ID_OVCE JOIN {VLASNICI} V ON V.SH_VLASNIKA = S.SH_VLASNIKA"
                       " JOIN {MESTA} M ON M.SH_MESTA = V.SH_MESTA WHERE S.GODINA = 2025"
                       " GROUP BY M.SH_SLUZBE, S.ID, S.SH_VLASNIKA"));
}

BENCHMARK(BM_QuarterSummary)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawQuarterSummary)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RegionalSummary)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawRegionalSummary)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this when QApplication is made, so it has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    // A mere listing of the benchmarks needs no database, so none is opened or filled for it.
    if (!benchsupport::listingOnly(argc, argv))
        bigSession();
    return benchsupport::runBenchmarks(argc, argv, session);
}
