// The owner register over 100,000 owners against the raw engine on the same
// SQLite file: the register's own list (its declaration: four tables joined,
// its filter of cattle owners and the active switch, its columns through their
// pictures, its row colours) opens and jumps to a name; each is compared with
// the raw keyset query that reads the same page(s) (same joins, same columns,
// same order, the same condition) put into the same grid as the list makes
// (bench/support/rawgrid.h). Target: within 1.5 times the raw side.
// The file is built once in the build folder (bench-data-owners/).

#include "bench/support/keptdata.h"
#include "bench/support/listpairs.h"
#include "bench/support/rawgrid.h"
#include "bench/support/rawrows.h"
#include "krave/owners/ownerlists.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/owners.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/recordlistview.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kOwners = 100000;
constexpr int kPage = 100;   // what the list reads at a time

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-owners"), &fresh);
    benchsupport::openTables(*session, {&krave::VLASNICI::def(), &krave::MESTA::def(), &krave::Asist::def(),
                                        &krave::Trezor::def(), &krave::Sluzbe::def()});
    if (fresh) {
        data::Connection &c = session->connection();
        const auto run = [&c](const QString &sql) {
            if (!c.exec(sql))
                qFatal("cannot fill the benchmark tables");
        };
        run(QStringLiteral("BEGIN IMMEDIATE"));
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
                              "INSERT INTO MESTA (SH_MESTA, NAZIV, SH_SLUZBE, SHTREZORA) "
                              "SELECT printf('%05d', i), 'Mesto ' || i, i % 20, i % 40 FROM n"));
        run(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
            "INSERT INTO VLASNICI (SH_VLASNIKA, IME, SH_MESTA, ADRESA, GOVEDA, NEAKTIVAN, POSLEDNJAKONTROLA, SHASIST) "
            "SELECT printf('%05d', i), 'Vlasnik ' || ((i * 7919) % 100000), printf('%05d', i % 300), 'Ulica ' || i, "
            "CASE WHEN i % 20 = 0 THEN 0 ELSE 1 END, CASE WHEN i % 10 = 0 THEN 1 ELSE 0 END, 80000 + i % 400, i % 50 FROM n"));
        run(QStringLiteral("COMMIT"));
    }
    return *session;
}

// The raw keyset query of one page: the same joins, columns and condition as the register's view.
QString rawSql(const QString &order, const QString &where)
{
    static QString select;
    if (select.isEmpty()) {
        const data::TableDef *const tables[] = {&krave::VLASNICI::def(), &krave::Asist::def(), &krave::MESTA::def(),
                                                &krave::Trezor::def(), &krave::Sluzbe::def()};
        select = benchsupport::lists::viewColumns(tables) +
                 QStringLiteral(" FROM VLASNICI t0 LEFT JOIN ASIST t1 ON t1.SHASIST = t0.SHASIST "
                                "LEFT JOIN MESTA t2 ON t2.SH_MESTA = t0.SH_MESTA "
                                "LEFT JOIN TREZOR t3 ON t3.SHTREZORA = t2.SHTREZORA "
                                "LEFT JOIN SLUZBE t4 ON t4.SH_SLUZBE = t2.SH_SLUZBE "
                                "WHERE t0.GOVEDA <> 0 AND t0.NEAKTIVAN = 0 ");
    }
    return select + where + QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT %1").arg(kPage);
}

void rawPage(benchmark::State &state, const QString &sql, const QVariantList &values = {})
{
    const std::vector<QVariantList> page =
        benchsupport::rawRows(state, bigSession().connection().query(), sql, values, "raw query failed");
    benchmark::DoNotOptimize(page.size());
}

const ui::ListDeclaration &registerDeclaration()
{
    static const ui::ListDeclaration declaration = krave::ownerRegisterDeclaration(
        {[] { return true; }, [] { return 0; }, [] { return QString(); }});
    return declaration;
}

std::unique_ptr<ui::RecordListView> newList()
{
    return std::make_unique<ui::RecordListView>(bigSession(), registerDeclaration());
}

QString target(int i)
{
    return QStringLiteral("vlasnik %1").arg((i * 7919) % kOwners);
}

void BM_ListOpen(benchmark::State &state)
{
    benchsupport::lists::open(state, newList);
}

// What opening costs besides reading the page: the list object itself
// (its filter parsed, its pictures, its model), without reading a row.
void BM_ListObject(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(newList());
}

// Reading the first page again on an open list (the list's part of opening).
void BM_ListReread(benchmark::State &state)
{
    auto list = newList();
    if (!list->open())
        state.SkipWithError("open failed");
    for (auto _ : state) {
        list->refresh();
        if (list->rowCount() == 0)
            state.SkipWithError("reread failed");
    }
}

// The list's open makes its grid and the first row current: the raw side
// reads the same page into the same grid (the register's headers and widths).
void BM_RawOpen(benchmark::State &state)
{
    const QString sql = rawSql(QStringLiteral("t0.IME COLLATE HB_SR, t0.SH_VLASNIKA COLLATE HB_SR"), QString());
    const std::vector<benchsupport::RawGridColumn> columns = benchsupport::lists::gridColumns(registerDeclaration());
    for (auto _ : state) {
        QSqlQuery q = bigSession().connection().query();
        q.prepare(sql);
        benchsupport::rawGridOpen(state, columns, q);
    }
}

// The page alone, without a grid: what the list's re-read is compared with.
void BM_RawPage(benchmark::State &state)
{
    benchsupport::lists::rawOpen(state, rawPage, rawSql(QStringLiteral("t0.IME COLLATE HB_SR, t0.SH_VLASNIKA COLLATE HB_SR"), QString()));
}

void BM_ListLocate(benchmark::State &state)
{
    benchsupport::lists::locate(state, newList, target, "locate failed");
}

// A located list shows the rows before the located one too: the raw side
// reads the same two pages (from the value on, and the page before it).
void BM_RawLocate(benchmark::State &state)
{
    const QString after = rawSql(QStringLiteral("t0.IME COLLATE HB_SR, t0.SH_VLASNIKA COLLATE HB_SR"),
                                 QStringLiteral("AND t0.IME >= ? COLLATE HB_SR"));
    const QString before = rawSql(QStringLiteral("t0.IME COLLATE HB_SR DESC, t0.SH_VLASNIKA COLLATE HB_SR DESC"),
                                  QStringLiteral("AND t0.IME < ? COLLATE HB_SR"));
    int i = 0;
    for (auto _ : state) {
        const QString t = target(i++);
        rawPage(state, after, {t});
        rawPage(state, before, {t});
    }
}

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListObject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListReread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListLocate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLocate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session);
}
