// The animal list over 1,000,000 animals against the raw engine on the same
// SQLite file: the list (the animal list's own declaration: eight tables
// joined, its columns through their pictures, its row colours) opens, changes
// tab and jumps to a locator value; each is compared with the raw keyset query
// that reads the same page (same joins, same columns, same order).
// Target: within 1.5 times the raw query.
// The million-animal file is built once in the build folder (bench-data-registry/).

#include "bench/support/keptdata.h"
#include "bench/support/listpairs.h"
#include "bench/support/rawrows.h"
#include "krave/registry/animallistquery.h"
#include "krave/registry/browsegrla.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "krave_dict/reproduction.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/list/recordlistview.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kAnimals = 1000000;
constexpr int kPage = 100;   // what the list reads at a time

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-registry"), &fresh);
    benchsupport::openTables(*session, {&krave::GRLA::def(), &krave::VLASNICI::def(), &krave::MESTA::def(), &krave::BIKOVI::def(),
                                        &krave::Asist::def(), &krave::Trezor::def(), &krave::Sluzbe::def()});
    if (fresh) {
        data::Connection &c = session->connection();
        const auto fill = [](data::Result r) {
            if (!r)
                qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
        };
        fill(c.exec(QStringLiteral("BEGIN IMMEDIATE")));
        fill(c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4999) "
                              "INSERT INTO VLASNICI (SH_VLASNIKA, IME, SH_MESTA) "
                              "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300) FROM n")));
        fill(c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
                              "INSERT INTO MESTA (SH_MESTA, NAZIV) SELECT printf('%05d', i), 'Mesto ' || i FROM n")));
        fill(c.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999) "
            "INSERT INTO GRLA (IDG, TETOVIR_GR, SH_VLASNIKA, MATBR, STATUS, JUNICA, RBR, ZADNJALAKT, DATUMLO, RASA, "
            "IME_GRLA, DATUM, KNJIGA, GODREG, REGBR, OTAC, IDM, TELE, GPR1, GPR2) "
            "SELECT printf('RS%010d', (i * 7) % 1000000), printf('%09d', (i * 13) % 1000000), printf('%04d', i % 5000), "
            "i + 1, CASE WHEN i % 10 = 0 THEN 'I' ELSE 'Ž' END, i % 3 = 0, i % 5, i % 4, 0, 'HF', 'Krava ' || i, "
            "70000 + i % 9000, 'K' || (i % 3), 2000 + i % 20, i, 'B' || (i % 400), printf('RS%010d', (i * 11) % 1000000), "
            "0, 0, 0 FROM n")));
        fill(c.exec(QStringLiteral("COMMIT")));
    }
    return *session;
}

// The raw keyset query of one page: the same joins and columns as the list's view.
QString rawSql(const QString &order, const QString &where)
{
    static QString select;
    if (select.isEmpty()) {
        const data::TableDef *const tables[] = {&krave::GRLA::def(), &krave::BIKOVI::def(), &krave::Majke::def(),
                                                &krave::VLASNICI::def(), &krave::Asist::def(), &krave::MESTA::def(),
                                                &krave::Trezor::def(), &krave::Sluzbe::def()};
        select = benchsupport::lists::viewColumns(tables) +
                 QStringLiteral(" FROM GRLA t0 LEFT JOIN BIKOVI t1 ON t1.HB = t0.OTAC LEFT JOIN GRLA t2 ON t2.IDG = t0.IDM "
                                "LEFT JOIN VLASNICI t3 ON t3.SH_VLASNIKA = t0.SH_VLASNIKA "
                                "LEFT JOIN ASIST t4 ON t4.SHASIST = t3.SHASIST LEFT JOIN MESTA t5 ON t5.SH_MESTA = t3.SH_MESTA "
                                "LEFT JOIN TREZOR t6 ON t6.SHTREZORA = t5.SHTREZORA "
                                "LEFT JOIN SLUZBE t7 ON t7.SH_SLUZBE = t5.SH_SLUZBE ");
    }
    return select + where + QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT %1").arg(kPage);
}

void rawPage(benchmark::State &state, const QString &sql, const QVariantList &values = {})
{
    // Every value of the page is read, as the list's view reads them.
    const std::vector<QVariantList> page =
        benchsupport::rawRows(state, bigSession().connection().query(), sql, values, "raw query failed");
    benchmark::DoNotOptimize(page.size());
}

std::unique_ptr<ui::RecordListView> newList()
{
    static const ui::ListDeclaration declaration = krave::BrowseGrla::animalDeclaration();
    return std::make_unique<ui::RecordListView>(bigSession(), declaration);
}

void BM_ListOpen(benchmark::State &state)
{
    benchsupport::lists::open(state, newList);
}

void BM_RawOpen(benchmark::State &state)
{
    benchsupport::lists::rawOpen(state, rawPage, rawSql(QStringLiteral("t0.IDG COLLATE HB_SR"), QString()));
}

void BM_ListChangeTab(benchmark::State &state)
{
    benchsupport::lists::changeTab(state, newList, 1, 2);   // tattoo, owner
}

void BM_RawChangeTab(benchmark::State &state)
{
    const QString tattoo = rawSql(QStringLiteral("t0.TETOVIR_GR COLLATE HB_SR, t0.IDG COLLATE HB_SR"), QString());
    const QString owner = rawSql(QStringLiteral("t0.SH_VLASNIKA COLLATE HB_SR, t0.TETOVIR_GR COLLATE HB_SR, t0.IDG COLLATE HB_SR"), QString());
    benchsupport::lists::rawChangeTab(state, rawPage, tattoo, owner);
}

QString locateTarget(int i)
{
    return QStringLiteral("rs%1").arg((i * 7919) % kAnimals, 10, 10, QLatin1Char('0'));
}

void BM_ListLocate(benchmark::State &state)
{
    benchsupport::lists::locate(state, newList, locateTarget, "locate failed");
}

// A located list shows the rows before the located one too: the raw side
// reads the same two pages (from the value on, and the page before it).
void BM_RawLocate(benchmark::State &state)
{
    const QString after = rawSql(QStringLiteral("t0.IDG COLLATE HB_SR"), QStringLiteral("WHERE t0.IDG >= ? COLLATE HB_SR"));
    const QString before = rawSql(QStringLiteral("t0.IDG COLLATE HB_SR DESC"), QStringLiteral("WHERE t0.IDG < ? COLLATE HB_SR"));
    int i = 0;
    for (auto _ : state) {
        const QString target = locateTarget(i++);
        rawPage(state, after, {target});
        rawPage(state, before, {target});
    }
}

// The list's rows without the grid: the view the list reads through.
void BM_ViewLocate(benchmark::State &state)
{
    krave::AnimalListQuery q(bigSession());
    int i = 0;
    for (auto _ : state) {
        if (!q.locate(locateTarget(i++), kPage))
            state.SkipWithError("locate failed");
    }
}

void BM_ViewTattoo(benchmark::State &state)
{
    krave::AnimalListQuery q(bigSession());
    q.setTab(krave::AnimalListTab::Tattoo);
    for (auto _ : state) {
        if (!q.first(kPage))
            state.SkipWithError("first failed");
    }
}

BENCHMARK(BM_ViewLocate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewTattoo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListChangeTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawChangeTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListLocate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLocate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session);
}
