// The farm's cows list among 1,000,000 animals (200 owners of 5,000 cows)
// against the raw engine on the same SQLite file: the list (its own
// declaration: the sire and the dam joined, its colours, the farm's range and
// the active switch) opens with its five counts, and filters on a typed ID
// part; each is compared with the raw keyset page and the raw count query
// (same joins, columns, range and order). Target: within 1.5 times the raw.
// The million-animal file is built once in the build folder (bench-data-torvik/).

#include "bench/support/keptdata.h"
#include "bench/support/listpairs.h"
#include "bench/support/rawrows.h"
#include "torvik/parts/farm.h"
#include "torvik/parts/lists.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Majke.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/recordlistview.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPage = 100;   // what the list reads at a time
const QString kFarm = QStringLiteral("0042");

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-torvik"), &fresh);
    benchsupport::openTables(*session, {&krave::GRLA::def(), &krave::BIKOVI::def()});
    if (fresh) {
        data::Connection &c = session->connection();
        const auto fill = [](data::Result r) {
            if (!r)
                qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
        };
        fill(c.exec(QStringLiteral("BEGIN IMMEDIATE")));
        fill(c.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999) "
            "INSERT INTO GRLA (IDG, CS4, TETOVIR_GR, SH_VLASNIKA, STATUS, JUNICA, RBR, ZADNJALAKT, DATUMLO, RASA, "
            "IME_GRLA, DATUM, OTAC, IDM, GPR1, GPR2) "
            "SELECT printf('RS%010d', i), printf('%04d', (i * 7) % 10000), printf('%09d', i), printf('%04d', i % 200), "
            "CASE WHEN i % 10 = 0 THEN 'I' ELSE 'Ž' END, i % 3 = 0, i % 5, i % 4, 0, 'HF', 'Krava ' || i, "
            "70000 + i % 9000, 'B' || (i % 400), printf('RS%010d', (i * 11) % 1000000), 0, 0 FROM n")));
        fill(c.exec(QStringLiteral("COMMIT")));
    }
    return *session;
}

const QString kFrom = QStringLiteral(" FROM GRLA t0 LEFT JOIN BIKOVI t1 ON t1.HB = t0.OTAC LEFT JOIN GRLA t2 ON t2.IDG = t0.IDM ");

// The raw keyset page: the same joins and columns as the list's view.
QString rawPage(const QString &where)
{
    const data::TableDef *const tables[] = {&krave::GRLA::def(), &krave::BIKOVI::def(), &krave::Majke::def()};
    return benchsupport::lists::viewColumns(tables) + kFrom + where
           + QStringLiteral(" ORDER BY t0.SH_VLASNIKA COLLATE HB_SR, t0.CS4 COLLATE HB_SR, t0.IDG COLLATE HB_SR LIMIT %1")
                 .arg(kPage);
}

// The raw counts: the five of the list in one query.
QString rawCounts(const QString &where)
{
    return QStringLiteral("SELECT COUNT(*), SUM(t0.STATUS <> 'I'), SUM(t0.STATUS = 'I'), "
                          "SUM(t0.JUNICA = 0 AND t0.STATUS <> 'I'), SUM(t0.JUNICA = 1 AND t0.STATUS <> 'I')")
           + kFrom + where;
}

void runRaw(benchmark::State &state, const QString &sql, const QVariantList &values)
{
    std::vector<QVariantList> rows =
        benchsupport::rawRows(state, bigSession().connection().query(), sql, values, "raw query failed");
    benchmark::DoNotOptimize(rows);
}

std::unique_ptr<ui::RecordListView> newList()
{
    static const ui::ListDeclaration declaration = torvik::cowsDeclaration([] { return 1; });
    auto list = std::make_unique<ui::RecordListView>(bigSession(), declaration);
    list->setTotalsEnabled(true);
    return list;
}

void BM_ListOpenWithCounts(benchmark::State &state)
{
    torvik::setFarm({1, kFarm, QStringLiteral("Farma"), true});
    for (auto _ : state) {
        auto list = newList();
        if (!list->open() || list->rowCount() == 0 || !list->total(QStringLiteral("UKUPNO")).isValid())
            state.SkipWithError("open failed");
    }
}

void BM_RawPageAndCounts(benchmark::State &state)
{
    const QString where = QStringLiteral("WHERE t0.SH_VLASNIKA = ? AND t0.STATUS <> 'I'");
    const QString page = rawPage(where), counts = rawCounts(where);
    for (auto _ : state) {
        runRaw(state, page, {kFarm});
        runRaw(state, counts, {kFarm});
    }
}

void BM_ListLocate(benchmark::State &state)
{
    torvik::setFarm({1, kFarm, QStringLiteral("Farma"), true});
    auto list = newList();
    if (!list->open())
        state.SkipWithError("open failed");
    int i = 0;
    for (auto _ : state) {
        list->locate(QString::number(10 + i++ % 80));
        if (!list->total(QStringLiteral("UKUPNO")).isValid())
            state.SkipWithError("no counts");
    }
}

void BM_RawLocate(benchmark::State &state)
{
    const QString where = QStringLiteral("WHERE t0.SH_VLASNIKA = ? AND t0.STATUS <> 'I' AND t0.CS4 LIKE ?");
    const QString page = rawPage(where), counts = rawCounts(where);
    int i = 0;
    for (auto _ : state) {
        const QString typed = QStringLiteral("%") + QString::number(10 + i++ % 80) + QStringLiteral("%");
        runRaw(state, page, {kFarm, typed});
        runRaw(state, counts, {kFarm, typed});
    }
}

BENCHMARK(BM_ListOpenWithCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPageAndCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListLocate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLocate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Asked before the benchmark library takes its arguments off the line.
    const bool listing = benchsupport::listingOnly(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The million animals are there before anything is timed (not made to list the names).
    if (!listing)
        bigSession();
    benchmark::RunSpecifiedBenchmarks();
    session.reset();
    return 0;
}
