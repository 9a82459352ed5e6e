// A small ruminants' register (BrowseOvce's own declaration over the flock
// engine: five tables joined, its columns through their pictures, its row
// colours and licence mark, the four counters) over 500,000 animals, against
// the raw engine on the same SQLite file. Built twice: Ovce's sheep register
// and, with HERDBOOK_BENCH_GOATS, Koze's goat register.
// - BM_ListOpen / BM_RawOpen: the first page (TOTAL unchecked, as the window opens);
// - BM_ListChangeTab / BM_RawChangeTab: the identifier and tattoo tabs in turn;
// - BM_ListCount / BM_RawCount: TOTAL ticked on the open list: the page read
//   again and the four counters counted by the database, against the raw
//   keyset page plus one COUNT(*) statement with the same four figures;
// - BM_ListContains / BM_RawContains: the tattoo tab's "contains" locator,
//   against the raw first page of the tattoos LIKE '%text%'.
// The raw side reads the same page with the same prepared keyset query (same
// joins, same columns, same order) straight on the connection.
// Target: within 1.5 times the raw query.
// The file is built once in the build folder (bench-data-ovce-registry/,
// bench-data-koze-registry/).

#include "bench/support/keptdata.h"
#include "bench/support/listpairs.h"
#include "bench/support/rawrows.h"
#include "families/flock/registry/flockregister.h"
#if defined(HERDBOOK_BENCH_GOATS)
#include "koze/registry/goatprofile.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"
namespace program = koze;
#define FLOCK_PROFILE koze::goatProfile()
#define FLOCK_DATA "bench-data-koze-registry"
#define FLOCK_ID_PREFIX "RK"
#else
#include "ovce/registry/sheepprofile.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
namespace program = ovce;
#define FLOCK_PROFILE ovce::sheepProfile()
#define FLOCK_DATA "bench-data-ovce-registry"
#define FLOCK_ID_PREFIX "RS"
#endif
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedure.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kAnimals = 500000;
constexpr int kPage = 100;   // what the list reads at a time

std::unique_ptr<data::Session> session;

const data::TableDef *const kViewTables[] = {&program::Ovce::def(), &program::VLASNICI::def(), &program::MESTA::def(),
                                             &program::Sluzbe::def(), &program::Rase::def()};

data::Session &bigSession()
{
    if (session)
        return *session;
    using namespace benchsupport;
    bool fresh = false;
    session = keptSession(program::dictionary(), QStringLiteral(FLOCK_DATA), &fresh);
    openTables(*session, kViewTables);
    if (fresh) {
        data::Session &s = *session;
        data::Transaction fill(s);
        run(s, numbers(4) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE) SELECT i + 1 FROM n"));
        run(s, numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, SH_SLUZBE) SELECT printf('%05d', i), 1 + i % 4 FROM n"));
        run(s, numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, NEAKTIVAN) "
                                              "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300), i % 50 = 0 FROM n"));
        run(s, numbers(6) + QStringLiteral("INSERT INTO {Rase} (RASA, IDRASE) SELECT 'RASA ' || i, i + 1 FROM n"));
        // Every tenth animal culled, every fifth a yearling, every fourth a male.
        run(s, numbers(kAnimals) + QStringLiteral(
                   "INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, SILJEZE, DATUMIZL, IZBACISASMOTRE, IZBACISAIZVODA, "
                   "LICENCA, RASA, DATUM, GODREG, BROJ_REGISTRA, DEO, HB, TETOVIR_M, TETOVIR_O, KLJUC) "
                   "SELECT printf('" FLOCK_ID_PREFIX "%010d', (i * 7) % 500000), printf('T%08d', (i * 13) % 500000), printf('%04d', i % 5000), "
                   "CASE WHEN i % 4 = 0 THEN 'M' ELSE 'Ž' END, i % 5 = 0, CASE WHEN i % 10 = 0 THEN 80000 ELSE 0 END, "
                   "i % 30 = 0, i % 40 = 0, i % 8 = 0, 'RASA ' || (i % 6), 75000 + i % 9000, 2000 + i % 20, i, "
                   "'A', 'HB' || i, printf('M%08d', i), printf('O%08d', i % 9000), i FROM n"));
        commitFill(fill);
        run(s, QStringLiteral("ANALYZE"));
    }
    return *session;
}

// The list's joins as the engine makes them, on the tables' own names.
QString rawFrom()
{
    static QString from;
    if (from.isEmpty()) {
        QStringList t;
        for (const data::TableDef *def : kViewTables)
            t << bigSession().access(*def).sqlName();
        from = QStringLiteral(" FROM %1 t0 LEFT JOIN %2 t1 ON t1.SH_VLASNIKA = t0.SH_VLASNIKA "
                              "LEFT JOIN %3 t2 ON t2.SH_MESTA = t1.SH_MESTA LEFT JOIN %4 t3 ON t3.SH_SLUZBE = t2.SH_SLUZBE "
                              "LEFT JOIN %5 t4 ON t4.RASA = t0.RASA ")
                   .arg(t[0], t[1], t[2], t[3], t[4]);
    }
    return from;
}

// The raw keyset query of one page: the same joins and columns as the list's view.
QString rawSql(const QString &order, const QString &where = QString())
{
    static const QString select = benchsupport::lists::viewColumns(kViewTables);
    return select + rawFrom() + where + QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT %1").arg(kPage);
}

// The four counters in one statement.
QString rawCountSql(const QString &where = QString())
{
    return QStringLiteral("SELECT COUNT(*), COUNT(CASE WHEN t0.SILJEZE = 1 THEN 1 END), "
                          "COUNT(CASE WHEN t0.POL <> 'M' AND t0.SILJEZE = 0 THEN 1 END), "
                          "COUNT(CASE WHEN t0.POL = 'M' AND t0.SILJEZE = 0 THEN 1 END)") +
           rawFrom() + where;
}

int rawQuery(benchmark::State &state, const QString &sql, const QVariantList &values = {})
{
    const std::vector<QVariantList> rows = benchsupport::rawRows(state, bigSession().connection().query(), sql, values);
    benchmark::DoNotOptimize(rows.size());
    return int(rows.size());
}

// BrowseOvce's own declaration (the window's declare), without opening a window.
using DeclaredList = benchsupport::lists::DeclaredList<flock::FlockRegister>;

std::unique_ptr<DeclaredList> window;

// A list as the window opens it: TOTAL unchecked.
std::unique_ptr<ui::RecordListView> newList()
{
    if (!window)
        window = std::make_unique<DeclaredList>(ui::ProcedureCall{}, FLOCK_PROFILE);
    static const ui::ListDeclaration declaration = window->declaration();
    auto list = std::make_unique<ui::RecordListView>(bigSession(), declaration);
    list->setTotalsEnabled(false);
    return list;
}

using benchsupport::lists::containsText;   // four digits somewhere in the tattoo

void BM_ListOpen(benchmark::State &state)
{
    benchsupport::lists::open(state, newList);
}

void BM_RawOpen(benchmark::State &state)
{
    benchsupport::lists::rawOpen(state, rawQuery, rawSql(QStringLiteral("t0.TETOVIR COLLATE HB_SR, t0.ACS COLLATE HB_SR")));
}

void BM_ListChangeTab(benchmark::State &state)
{
    benchsupport::lists::changeTab(state, newList, 1, 0);   // identifier, tattoo
}

void BM_RawChangeTab(benchmark::State &state)
{
    const QString tattoo = rawSql(QStringLiteral("t0.TETOVIR COLLATE HB_SR, t0.ACS COLLATE HB_SR"));
    const QString id = rawSql(QStringLiteral("t0.ACS COLLATE HB_SR"));
    benchsupport::lists::rawChangeTab(state, rawQuery, id, tattoo);
}

// TOTAL ticked: the page read again with the four counters.
void BM_ListCount(benchmark::State &state)
{
    auto list = newList();
    if (!list->open())
        state.SkipWithError("open failed");
    for (auto _ : state) {
        list->setTotalsEnabled(true);
        if (list->totalRows() != kAnimals)
            state.SkipWithError("count failed");
        state.PauseTiming();
        list->setTotalsEnabled(false);
        state.ResumeTiming();
    }
}

void BM_RawCount(benchmark::State &state)
{
    const QString page = rawSql(QStringLiteral("t0.TETOVIR COLLATE HB_SR, t0.ACS COLLATE HB_SR"));
    const QString count = rawCountSql();
    for (auto _ : state) {
        rawQuery(state, page);
        rawQuery(state, count);
    }
}

void BM_ListContains(benchmark::State &state)
{
    benchsupport::lists::locate(state, newList, containsText, "contains found nothing");
}

// The first page of the tattoos holding the text.
void BM_RawContains(benchmark::State &state)
{
    const QString sql = rawSql(QStringLiteral("t0.TETOVIR COLLATE HB_SR, t0.ACS COLLATE HB_SR"),
                               QStringLiteral("WHERE t0.TETOVIR LIKE '%' || ? || '%'"));
    benchsupport::lists::rawFind(state, rawQuery, sql, containsText, "contains found nothing");
}

// Where the list's contains time goes: the same page with the tattoo folded
// as the list folds Serbian letters (the engine's LIKE folds ASCII only).
void BM_RawContainsFolded(benchmark::State &state)
{
    const QString sql = rawSql(QStringLiteral("t0.TETOVIR COLLATE HB_SR, t0.ACS COLLATE HB_SR"),
                               QStringLiteral("WHERE instr(hb_fold(t0.TETOVIR), hb_fold(?)) > 0"));
    benchsupport::lists::rawFind(state, rawQuery, sql, containsText, "contains found nothing");
}

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListChangeTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawChangeTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListContains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawContains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawContainsFolded)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    // The file made (or opened) before anything is timed, not to list the names.
    if (!benchsupport::listingOnly(argc, argv))
        bigSession();
    return benchsupport::runBenchmarks(argc, argv, window, session);
}
