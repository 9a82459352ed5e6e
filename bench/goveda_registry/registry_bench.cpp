// Goveda's animal list "EVIDENCIJA GRLA" (BrowseGrla's own declaration: eight
// tables joined, its fixed book filter, its columns through their pictures,
// row colours and icons, the TOTAL bar's six figures) over 1,000,000 animals,
// against the raw engine on the same SQLite file:
// - BM_ListOpen / BM_RawOpen: the first page (TOTAL unchecked, as the window opens);
// - BM_ListChangeTab / BM_RawChangeTab: tattoo and owner tabs in turn;
// - BM_ListContains / BM_RawContains: the identifier tab's "contains" locator
//   (the typed text anywhere in the identifier, Serbian letters folded);
// - BM_ListCount / BM_RawCount: TOTAL checked: the six figures counted by the
//   database (COUNT(*), the living, culled, cows, heifers and COUNT(DISTINCT
//   owner)) against the same one statement over the same joins;
// - BM_ListContainsCount / BM_RawContainsCount: TOTAL checked while the
//   "contains" locator filters: the filtered page and its six figures.
// The raw side reads the same page with the same prepared keyset query (same
// joins, same columns, same order) straight on the connection.
// Target: within 1.5 times the raw page plus the raw COUNT statement.
// The million-animal file is built once in the build folder (bench-data-goveda-registry/).

#include "bench/support/keptdata.h"
#include "bench/support/listpairs.h"
#include "bench/support/rawrows.h"
#include "goveda/registry/animallist.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedure.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kAnimals = 1000000;
constexpr int kPage = 100;   // what the list reads at a time

std::unique_ptr<data::Session> session;

const data::TableDef *const kViewTables[] = {&goveda::GRLA::def(),  &goveda::BIKOVI::def(), &goveda::Majke::def(),
                                             &goveda::VLASNICI::def(), &goveda::Asist::def(), &goveda::MESTA::def(),
                                             &goveda::Trezor::def(), &goveda::Sluzbe::def()};

data::Session &bigSession()
{
    if (session)
        return *session;
    using benchsupport::numbers;
    const auto run = [](const QString &sql) { benchsupport::run(*session, sql); };
    bool fresh = false;
    session = benchsupport::keptSession(goveda::dictionary(), QStringLiteral("bench-data-goveda-registry"), &fresh);
    benchsupport::openTables(*session, kViewTables);
    if (fresh) {
        data::Transaction tx(*session);
        run(numbers(4) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1) SELECT i + 1, 'Sluzba ' || i FROM n"));
        run(numbers(20) + QStringLiteral("INSERT INTO {Trezor} (SHTREZORA, NAZIV) SELECT i, 'Trezor ' || i FROM n"));
        run(numbers(30) + QStringLiteral("INSERT INTO {Asist} (SHASIST, NAZIV) SELECT i, 'Asistent ' || i FROM n"));
        run(numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE, SHTREZORA) "
                                          "SELECT printf('%05d', i), 'Mesto ' || i, 1 + i % 4, i % 20 FROM n"));
        run(numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, SHASIST) "
                                           "SELECT printf('%05d', i), 'Vlasnik ' || i, printf('%05d', i % 300), i % 30 FROM n"));
        run(numbers(400) + QStringLiteral("INSERT INTO {BIKOVI} (HB, IME_BIKA, RASA) "
                                          "SELECT 'HB' || i, 'Bik ' || i, CASE WHEN i % 4 = 0 THEN 'ANGUS' ELSE 'SIMENTALAC' END FROM n"));
        // Every tenth animal culled, every third a heifer, every twentieth a male
        // (half of them breeding bulls); a dam for most of them in the register.
        run(numbers(kAnimals) + QStringLiteral(
                "INSERT INTO {GRLA} (IDG, TETOVIR_GR, SH_VLASNIKA, SH_MESTA, MATBR, STATUS, JUNICA, POL, FLAG_OSEMEN, "
                "VRSTA, RBR, RASA, IME_GRLA, DATUM, KNJIGA, GODREG, REGBR, OTAC, IDM, TELE, GR1, GPR1, GR2, GPR2) "
                "SELECT printf('RS%010d', (i * 7) % 1000000), printf('%09d', (i * 13) % 1000000), "
                "printf('%05d', i % 5000), printf('%05d', (i % 5000) % 300), i + 1, "
                "CASE WHEN i % 10 = 0 THEN 'I' ELSE 'Ž' END, i % 3 = 0, CASE WHEN i % 20 = 1 THEN 'M' ELSE 'Ž' END, "
                "i % 40 = 1, CASE WHEN i % 2 = 0 THEN 'Dojilje' ELSE 'Tovne' END, i % 5, "
                "CASE WHEN i % 4 = 0 THEN 'ANGUS' ELSE 'SIMENTALAC' END, 'Grlo ' || i, 70000 + i % 9000, "
                "'K' || (i % 3), 2000 + i % 20, i, 'HB' || (i % 500), printf('RS%010d', (i * 11) % 1000000), "
                "i % 50 = 0, 'SIM', 75, 'ANG', 25 FROM n"));
        benchsupport::commitFill(tx);
        run(QStringLiteral("ANALYZE"));
    }
    return *session;
}

// The list's joins as the list makes them (goveda::joinAnimalViewTables), on the tables' own names.
QString rawFrom()
{
    static QString from;
    if (from.isEmpty()) {
        QStringList t;
        for (const data::TableDef *def : kViewTables)
            t << bigSession().access(*def).sqlName();
        from = QStringLiteral(" FROM %1 t0 LEFT JOIN %2 t1 ON t1.HB = t0.OTAC LEFT JOIN %1 t2 ON t2.IDG = t0.IDM "
                              "LEFT JOIN %3 t3 ON t3.SH_VLASNIKA = t0.SH_VLASNIKA "
                              "LEFT JOIN %4 t4 ON t4.SHASIST = t3.SHASIST LEFT JOIN %5 t5 ON t5.SH_MESTA = t3.SH_MESTA "
                              "LEFT JOIN %6 t6 ON t6.SHTREZORA = t5.SHTREZORA LEFT JOIN %7 t7 ON t7.SH_SLUZBE = t5.SH_SLUZBE ")
                   .arg(t[0], t[1], t[3], t[4], t[5], t[6], t[7]);
    }
    return from;
}

// The raw keyset query of one page: the same joins and columns as the list's view.
QString rawSql(const QString &order, const QString &where = QString())
{
    static const QString select = benchsupport::lists::viewColumns(kViewTables);
    return select + rawFrom() + where + QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT %1").arg(kPage);
}

// The TOTAL bar's six figures in one statement.
QString rawCountSql(const QString &where = QString())
{
    return QStringLiteral("SELECT COUNT(*), COUNT(CASE WHEN t0.STATUS <> 'I' THEN 1 END), "
                          "COUNT(CASE WHEN t0.STATUS = 'I' THEN 1 END), "
                          "COUNT(CASE WHEN t0.STATUS <> 'I' AND t0.JUNICA = 0 THEN 1 END), "
                          "COUNT(CASE WHEN t0.STATUS <> 'I' AND t0.JUNICA = 1 THEN 1 END), "
                          "COUNT(DISTINCT t0.SH_VLASNIKA)") +
           rawFrom() + where;
}

int rawQuery(benchmark::State &state, const QString &sql, const QVariantList &values = {})
{
    // Every value of the page is read, as the list's view reads them.
    const std::vector<QVariantList> page =
        benchsupport::rawRows(state, bigSession().connection().query(), sql, values, "raw query failed");
    benchmark::DoNotOptimize(page.size());
    return int(page.size());
}

// BrowseGrla's own declaration (the window's declare), without opening a window.
using DeclaredList = benchsupport::lists::DeclaredList<goveda::BrowseGrla>;

// The window whose declaration the lists use: its values (the book tab) ask it.
std::unique_ptr<DeclaredList> window;

// A list as the window opens it: TOTAL unchecked.
std::unique_ptr<ui::RecordListView> newList()
{
    if (!window)
        window = std::make_unique<DeclaredList>(ui::ProcedureCall{});
    static const ui::ListDeclaration declaration = window->declaration();
    auto list = std::make_unique<ui::RecordListView>(bigSession(), declaration);
    list->setTotalsEnabled(false);
    return list;
}

using benchsupport::lists::containsText;   // four digits somewhere in the identifier

void BM_ListOpen(benchmark::State &state)
{
    benchsupport::lists::open(state, newList);
}

void BM_RawOpen(benchmark::State &state)
{
    benchsupport::lists::rawOpen(state, rawQuery, rawSql(QStringLiteral("t0.IDG COLLATE HB_SR")));
}

void BM_ListChangeTab(benchmark::State &state)
{
    benchsupport::lists::changeTab(state, newList, 1, 2);   // tattoo, owner
}

void BM_RawChangeTab(benchmark::State &state)
{
    const QString tattoo = rawSql(QStringLiteral("t0.TETOVIR_GR COLLATE HB_SR, t0.IDG COLLATE HB_SR"));
    const QString owner = rawSql(QStringLiteral("t0.SH_VLASNIKA COLLATE HB_SR, t0.TETOVIR_GR COLLATE HB_SR, t0.IDG COLLATE HB_SR"));
    benchsupport::lists::rawChangeTab(state, rawQuery, tattoo, owner);
}

void BM_ListContains(benchmark::State &state)
{
    benchsupport::lists::locate(state, newList, containsText, "contains found nothing");
}

// The first page of the identifiers holding the text, folded as the list folds it.
void BM_RawContains(benchmark::State &state)
{
    const QString sql = rawSql(QStringLiteral("t0.IDG COLLATE HB_SR"),
                               QStringLiteral("WHERE instr(hb_fold(t0.IDG), hb_fold(?)) > 0"));
    benchsupport::lists::rawFind(state, rawQuery, sql, containsText, "contains found nothing");
}

// Where the list's contains time goes: the raw page with the test written as
// the filter expression writes it (folded text, REPLACE and two LENGTHs per row).
void BM_RawContainsAsFilter(benchmark::State &state)
{
    const QString sql = rawSql(QStringLiteral("t0.IDG COLLATE HB_SR"),
                               QStringLiteral("WHERE (CASE WHEN COALESCE(hb_fold(?), '') <> '' AND "
                                              "LENGTH(REPLACE(COALESCE(hb_fold(t0.IDG), ''), COALESCE(hb_fold(?), ''), '')) "
                                              "< LENGTH(COALESCE(hb_fold(t0.IDG), '')) THEN 1 ELSE 0 END) <> 0"));
    int i = 0;
    for (auto _ : state) {
        const QString text = containsText(i++);
        if (rawQuery(state, sql, {text, text}) == 0)
            state.SkipWithError("contains found nothing");
    }
}

// TOTAL checked: the list's six figures counted by the database.
void BM_ListCount(benchmark::State &state)
{
    auto list = newList();
    if (!list->open())
        state.SkipWithError("open failed");
    for (auto _ : state) {
        list->setTotalsEnabled(true);
        if (list->totalRows() != kAnimals || list->total(QStringLiteral("Gazdinstava:")).toLongLong() != 5000)
            state.SkipWithError("count failed");
        state.PauseTiming();
        list->setTotalsEnabled(false);
        state.ResumeTiming();
    }
}

void BM_RawCount(benchmark::State &state)
{
    const QString sql = rawCountSql();
    for (auto _ : state)
        rawQuery(state, sql);
}

// TOTAL checked while the contains locator filters: the filtered page and its six figures.
void BM_ListContainsCount(benchmark::State &state)
{
    auto list = newList();
    list->setTotalsEnabled(true);
    if (!list->open())
        state.SkipWithError("open failed");
    int i = 0;
    for (auto _ : state) {
        if (!list->locate(containsText(i++)) || list->totalRows() <= 0)
            state.SkipWithError("contains found nothing");
    }
}

void BM_RawContainsCount(benchmark::State &state)
{
    const QString where = QStringLiteral("WHERE instr(hb_fold(t0.IDG), hb_fold(?)) > 0");
    const QString page = rawSql(QStringLiteral("t0.IDG COLLATE HB_SR"), where);
    const QString count = rawCountSql(where);
    int i = 0;
    for (auto _ : state) {
        const QString text = containsText(i++);
        if (rawQuery(state, page, {text}) == 0)
            state.SkipWithError("contains found nothing");
        rawQuery(state, count, {text});
    }
}

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListChangeTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawChangeTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListContains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawContains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawContainsAsFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListContainsCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawContainsCount)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, window, session);
}
