// Svinje's pig register "SVINJE" (BrowseSvinje's own declaration: the pig,
// its owner and its breeder joined, its columns through their pictures and
// its row colours) over 1,000,000 pigs of 50 owners, against the raw engine
// on the same SQLite file:
// - BM_ListOpen / BM_RawOpen: the first page of the tattoo tab;
// - BM_ListChangeTab / BM_RawChangeTab: the owner and identifier tabs in turn;
// - BM_ListContains / BM_RawContains: the tattoo tab's "contains" locator
//   (the typed text anywhere in the tattoo, Serbian letters folded);
// - BM_Recount / BM_RawRecount: the litter counts and last farrowings of an
//   owner of 20,000 pigs recomputed, against the same UPDATE sent raw.
// The raw side reads the same page with a prepared keyset query (same joins,
// same columns, same order) straight on the connection.
// Target: within 1.5 times the raw statements.
// The million-pig file is built once in the build folder (bench-data-svinje-registry/).

#include "svinje/frame/listparts.h"
#include "svinje/registry/piglists.h"
#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/ODGAJIVAC.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedure.h"

#include "bench/support/keptdata.h"
#include "bench/support/listpairs.h"
#include "bench/support/rawrows.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPigs = 1000000;
constexpr int kOwners = 50;
constexpr int kLitters = 200000;
constexpr int kPage = 100;

std::unique_ptr<data::Session> session;

const data::TableDef *const kViewTables[] = {&svinje::SVINJE::def(), &svinje::VLASNICI::def(), &svinje::ODGAJIVAC::def()};

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(svinje::dictionary(), QStringLiteral("bench-data-svinje-registry"), &fresh);
    benchsupport::openTables(*session, {&svinje::SVINJE::def(), &svinje::VLASNICI::def(), &svinje::SPRAS::def()});
    if (fresh) {
        using benchsupport::numbers;
        auto run = [](const QString &sql) { benchsupport::run(*session, sql); };
        data::Transaction tx(*session);
        run(numbers(kOwners) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME) "
                                              "SELECT printf('%04d', i), 'Vlasnik ' || i FROM n"));
        // Every tenth pig culled, every fifth a boar, every thirteenth out of the extract.
        run(numbers(kPigs) + QStringLiteral(
                "INSERT INTO {SVINJE} (SH_VLASNIKA, SH_ODG, ID, TETOVIR, HB, RB, KNJIGA, GODREG, REGBR, RASA, POL, "
                "DATUM, STATUS, DATUM_I, IZBACI_IZVOD, KLASA, SI, MB, KLJUC) "
                "SELECT printf('%04d', i % 50), printf('%04d', i % 50), printf('RS%010d', (i * 7) % 1000000), "
                "printf('%d', 100000 + (i * 13) % 1000000), 'HB' || i, 'RB' || i, 'GMR', 2000 + i % 25, i, "
                "'VELIKI JORKSIR', CASE WHEN i % 5 = 0 THEN 'M' ELSE 'Ž' END, 70000 + i % 9000, "
                "CASE WHEN i % 10 = 0 THEN 'I' ELSE 'Ž' END, CASE WHEN i % 10 = 0 THEN 80000 ELSE 0 END, "
                "i % 13 = 0, 'I', 100 + i % 20, 'MB' || i, i FROM n"));
        // Litters of owner 0000's pigs (every fiftieth pig is one of them).
        run(numbers(kLitters) + QStringLiteral(
                "INSERT INTO {SPRAS} (SH_VLAM, TETOVIRM, DATUM, RECNO, LEGLO) "
                "SELECT printf('%04d', (i * 50) % 1000000 % 50), printf('%d', 100000 + (((i * 50) % 1000000) * 13) % 1000000), "
                "75000 + i % 3000, printf('%d', i), 1 FROM n"));
        benchsupport::commitFill(tx);
        run(QStringLiteral("ANALYZE"));
    }
    return *session;
}

QString rawFrom()
{
    static QString from;
    if (from.isEmpty()) {
        const QString pigs = bigSession().access(svinje::SVINJE::def()).sqlName();
        const QString owners = bigSession().access(svinje::VLASNICI::def()).sqlName();
        from = QStringLiteral(" FROM %1 t0 LEFT JOIN %2 t1 ON t1.SH_VLASNIKA = t0.SH_VLASNIKA "
                              "LEFT JOIN %2 t2 ON t2.SH_VLASNIKA = t0.SH_ODG ").arg(pigs, owners);
    }
    return from;
}

QString rawSql(const QString &order, const QString &where = QString())
{
    static const QString select = benchsupport::lists::viewColumns(kViewTables);
    return select + rawFrom() + where + QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT %1").arg(kPage);
}

int rawQuery(benchmark::State &state, const QString &sql, const QVariantList &values = {})
{
    const std::vector<QVariantList> page = benchsupport::rawRows(state, bigSession().connection().query(), sql, values);
    benchmark::DoNotOptimize(page.size());
    return int(page.size());
}

using DeclaredList = benchsupport::lists::DeclaredList<svinje::DeclaredList>;

std::unique_ptr<DeclaredList> window;

std::unique_ptr<ui::RecordListView> newList()
{
    if (!window)
        window = std::make_unique<DeclaredList>(ui::ProcedureCall{}, &svinje::declarePigRegister, svinje::ListBuilt{});
    static const ui::ListDeclaration declaration = window->declaration();
    return std::make_unique<ui::RecordListView>(bigSession(), declaration);
}

using benchsupport::lists::containsText;

void BM_ListOpen(benchmark::State &state)
{
    benchsupport::lists::open(state, newList);
}

void BM_RawOpen(benchmark::State &state)
{
    benchsupport::lists::rawOpen(
        state, rawQuery, rawSql(QStringLiteral("t0.TETOVIR COLLATE HB_SR, t0.SH_VLASNIKA COLLATE HB_SR, t0.ID COLLATE HB_SR")));
}

void BM_ListChangeTab(benchmark::State &state)
{
    benchsupport::lists::changeTab(state, newList, 1, 2);   // owner, identifier
}

void BM_RawChangeTab(benchmark::State &state)
{
    const QString owner = rawSql(QStringLiteral("t0.SH_VLASNIKA COLLATE HB_SR, t0.ID COLLATE HB_SR"));
    const QString id = rawSql(QStringLiteral("t0.ID COLLATE HB_SR"));
    benchsupport::lists::rawChangeTab(state, rawQuery, owner, id);
}

void BM_ListContains(benchmark::State &state)
{
    benchsupport::lists::locate(state, newList, containsText, "contains found nothing");
}

void BM_RawContains(benchmark::State &state)
{
    const QString sql = rawSql(QStringLiteral("t0.TETOVIR COLLATE HB_SR, t0.SH_VLASNIKA COLLATE HB_SR, t0.ID COLLATE HB_SR"),
                               QStringLiteral("WHERE instr(hb_fold(t0.TETOVIR), hb_fold(?)) > 0"));
    benchsupport::lists::rawFind(state, rawQuery, sql, containsText, "contains found nothing");
}

// The owner of 20,000 pigs: their litter counts and last farrowings.
void BM_Recount(benchmark::State &state)
{
    for (auto _ : state)
        if (!svinje::recountLitters(bigSession(), QStringLiteral("0000")))
            state.SkipWithError("recount failed");
}

void BM_RawRecount(benchmark::State &state)
{
    const QString pigs = bigSession().access(svinje::SVINJE::def()).sqlName();
    const QString litters = bigSession().access(svinje::SPRAS::def()).sqlName();
    const QString sql = QStringLiteral("UPDATE %1 SET BROJLEGALA = (SELECT COUNT(*) FROM %2 p WHERE p.SH_VLAM = %1.SH_VLASNIKA "
                                       "AND p.TETOVIRM = %1.TETOVIR), DATUMPP = (SELECT MAX(p.DATUM) FROM %2 p "
                                       "WHERE p.SH_VLAM = %1.SH_VLASNIKA AND p.TETOVIRM = %1.TETOVIR) WHERE SH_VLASNIKA = ?")
                            .arg(pigs, litters);
    for (auto _ : state) {
        QSqlQuery q = bigSession().connection().query();
        q.prepare(sql);
        q.bindValue(0, QStringLiteral("0000"));
        if (!q.exec())
            state.SkipWithError("raw update failed");
    }
}

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListChangeTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawChangeTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListContains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawContains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRecount)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, window, session);
}
