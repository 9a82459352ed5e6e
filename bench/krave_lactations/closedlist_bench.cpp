// The closed lactations of a period (BrowseZavrseneL's own declaration: eight
// tables joined, its filter over the period, office and breed, the count of
// "Ukupno zaključeno:") over 1,000,000 closed lactations, against the raw
// engine on the same SQLite file: the list opens, changes tab and jumps to a
// locator value; the raw side reads the same page (same joins, columns, filter
// and order) and counts the same rows with one COUNT(*). The list's count is
// the database's too, never a walk over the rows.
// Target: within 1.5 times the raw query and count.
// The file is built once in the build folder (bench-data-closed/).

#include <QtWidgets/QWidget>

#include "bench/support/keptdata.h"
#include "bench/support/listpairs.h"
#include "bench/support/rawrows.h"
#include "common/lactationlists/closedlactationlist.h"
#include "krave/lactations/closedlists.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/milk.h"
#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "krave_dict/reproduction.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

// Lactation i belongs to animal i / 5, so this has to stay five times kAnimals: row 999999 then
// reaches animal 199999, the last one in GRLA.
constexpr int kLactations = 1000000;
constexpr int kAnimals = 200000;   // five lactations each
constexpr int kPage = 100;
// Both ends are inclusive. The stored DATUM values run from 80000 to 89999, so the period drops no
// row; office and breed do the filtering.
constexpr qint32 kFrom = 80000;
constexpr qint32 kTo = 90000;

std::unique_ptr<data::Session> session;

// Opens the kept file on the first call and returns the same session afterwards. Rows are inserted
// only when keptSession reports a fresh file, so changed numbers below have no effect on a reused
// one.
data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-closed"), &fresh);
    benchsupport::openTables(*session, {&krave::ZLaktac::def(), &krave::GRLA::def(), &krave::VLASNICI::def(),
                                        &krave::MESTA::def(), &krave::BIKOVI::def(), &krave::Asist::def(),
                                        &krave::Trezor::def(), &krave::Sluzbe::def()});
    if (fresh) {
        data::Connection &c = session->connection();
        const auto run = [&c](const QString &sql) {
            if (data::Result r = c.exec(sql); !r)
                qFatal("%s: %s", qPrintable(sql.left(60)), qPrintable(r.text()));
        };
        // One transaction spares a commit for each insert. A failed statement ends the process
        // through qFatal, and none of the uncommitted rows stay in the file.
        run(QStringLiteral("BEGIN IMMEDIATE"));
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4) "
                           "INSERT INTO SLUZBE (SH_SLUZBE, NAZIV1) SELECT i, 'Sluzba ' || i FROM n"));
        // Places 0 to 269 belong to office 1, 270 to 299 to office 2. The keys are zero-padded
        // text, so VLASNICI must write SH_MESTA with the same five digits for the join to match.
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
                           "INSERT INTO MESTA (SH_MESTA, NAZIV, SH_SLUZBE, SHTREZORA) "
                           "SELECT printf('%05d', i), 'Mesto ' || i, CASE WHEN i < 270 THEN 1 ELSE 2 END, i % 20 FROM n"));
        // Owner 301 gets place 301 % 300 = 1, '00001', and so office 1. In all 4520 of the 5000
        // owners are in office 1: 16 rounds of 270 and the last 200.
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4999) "
                           "INSERT INTO VLASNICI (SH_VLASNIKA, IME, SH_MESTA, SHASIST) "
                           "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300), i % 30 FROM n"));
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 399) "
                           "INSERT INTO BIKOVI (HB, IME_BIKA) SELECT 'B' || i, 'Bik ' || i FROM n"));
        // Numbers go in by name: printf's own "%010d" would read as a placeholder of arg().
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < LAST) "
                           "INSERT INTO GRLA (IDG, TETOVIR_GR, SH_VLASNIKA, RASA, IME_GRLA, OTAC, STATUS) "
                           "SELECT printf('RS%010d', (i * 7) % ANIMALS), printf('%09d', i), printf('%04d', i % 5000), "
                           "CASE WHEN i % 10 = 0 THEN 'RHF' WHEN i % 10 = 1 THEN 'SIM' ELSE 'HF' END, "
                           "'Krava ' || i, 'B' || (i % 400), 'Ž' FROM n")
                .replace(QStringLiteral("LAST"), QString::number(kAnimals - 1))
                .replace(QStringLiteral("ANIMALS"), QString::number(kAnimals)));
        // Example: i = 7 gives animal RS0000000001, RBR 3, DATUM 80000 + 259 = 80259 and DATUM_L
        // 300 days earlier, 79959. As 37 and 10000 share no factor, the rows fall evenly, 100 on
        // each of 10000 days. LAST and FIRST are replaced wherever they stand, so neither word may
        // occur in the SQL otherwise.
        run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < LAST) "
                           "INSERT INTO ZLAKTAC (IDG, RBR, TETOVIR_GR, RASA, SH_VLASNIKA, DATUM, DATUM_L, DATUM_T, "
                           "BRDANA, LIT, KGMM, MM, KGPRO, PRO_PROC, LIT_S, KGMM_S, MM_S, KGPRO_S, PRO_PROC_S) "
                           "SELECT printf('RS%010d', i / 5), 1 + i % 5, printf('%09d', i / 5), 'HF', "
                           "printf('%04d', (i / 5) % 5000), FIRST + (i * 37) % 10000, FIRST + (i * 37) % 10000 - 300, "
                           "FIRST + (i * 37) % 10000 - 301, 300, 6000 + i % 3000, 240, 4.0, 200, 3.3, 5800, 232, 4.0, "
                           "190, 3.3 FROM n")
                .replace(QStringLiteral("LAST"), QString::number(kLactations - 1))
                .replace(QStringLiteral("FIRST"), QString::number(kFrom)));
        run(QStringLiteral("COMMIT"));
        run(QStringLiteral("ANALYZE"));
    }
    return *session;
}

// The list's own joins and columns, in its view's order.
const char kRawFrom[] =
    " FROM ZLAKTAC t0 LEFT JOIN GRLA t1 ON t1.IDG = t0.IDG LEFT JOIN BIKOVI t2 ON t2.HB = t1.OTAC "
    "LEFT JOIN VLASNICI t3 ON t3.SH_VLASNIKA = t1.SH_VLASNIKA LEFT JOIN ASIST t4 ON t4.SHASIST = t3.SHASIST "
    "LEFT JOIN MESTA t5 ON t5.SH_MESTA = t3.SH_MESTA LEFT JOIN TREZOR t6 ON t6.SHTREZORA = t5.SHTREZORA "
    "LEFT JOIN SLUZBE t7 ON t7.SH_SLUZBE = t5.SH_SLUZBE "
    "WHERE t0.DATUM >= ? AND t0.DATUM <= ? AND t7.SH_SLUZBE = ? AND (? = t1.RASA OR ? = t1.RASA) ";

// The extra condition is appended to the WHERE clause kRawFrom already has, so it must begin with
// AND, and its placeholder is bound after the filter's five. The table array follows the aliases
// t0 to t7; the two have to change together.
QString rawSql(const QString &order, const QString &where = QString())
{
    static QString select;
    if (select.isEmpty()) {
        const data::TableDef *const tables[] = {&krave::ZLaktac::def(), &krave::GRLA::def(), &krave::BIKOVI::def(),
                                                &krave::VLASNICI::def(), &krave::Asist::def(), &krave::MESTA::def(),
                                                &krave::Trezor::def(), &krave::Sluzbe::def()};
        select = benchsupport::lists::viewColumns(tables) + QLatin1String(kRawFrom);
    }
    return select + where + QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT %1").arg(kPage);
}

// Bound by position to the five placeholders of kRawFrom. With these values 813600 rows pass: 4068
// owners are in office 1 with animals that are not SIM, and each has 40 animals of five
// lactations.
QVariantList filterValues()
{
    return {kFrom, kTo, 1, QStringLiteral("HF"), QStringLiteral("RHF")};
}

void rawQuery(benchmark::State &state, const QString &sql, const QVariantList &values)
{
    const std::vector<QVariantList> page =
        benchsupport::rawRows(state, bigSession().connection().query(), sql, values, "raw query failed");
    benchmark::DoNotOptimize(page.size());
}

void rawCount(benchmark::State &state)
{
    rawQuery(state, QStringLiteral("SELECT COUNT(*)") + QLatin1String(kRawFrom), filterValues());
}

struct List
{
    std::unique_ptr<ui::RecordListView> view;
};

// Makes a list on a declaration that is built once and shared by later calls. The callback reads
// the static pointer, so only one list may live at a time: a second would redirect it for both.
List newList()
{
    static ui::ListDeclaration declaration;
    static ui::RecordListView *current = nullptr;
    if (!declaration.primary) {
        ui::Period period;
        period.from = kFrom;
        period.to = kTo;
        period.breed = QStringLiteral("HF");
        period.regionalOffice = QStringLiteral("1");
        ui::AppState::instance().setPeriod(period);
        ui::AppState::instance().setSetting(QStringLiteral("SpojHFiRHF"), QStringLiteral("DA"));
        krave::Internal::declarePeriodLactations(declaration, bigSession(), [] { return current ? current->order() : 0; });
    }
    current = nullptr;   // the last list is gone; the new one may read its tab while it is made
    List l{std::make_unique<ui::RecordListView>(bigSession(), declaration)};
    current = l.view.get();
    return l;
}

// Creating and destroying the view is timed too. Asking for the total UKZAK puts the count into
// the measured work, the counterpart of rawCount in BM_RawOpen.
void BM_ListOpen(benchmark::State &state)
{
    for (auto _ : state) {
        List l = newList();
        if (!l.view->open() || l.view->rowCount() == 0 || l.view->total(QStringLiteral("UKZAK")).toLongLong() == 0)
            state.SkipWithError("open failed");
    }
}

void BM_RawOpen(benchmark::State &state)
{
    // RBR settles the order among an animal's five rows. An animal passes the filter with all its
    // lactations or none, so a page of 100 rows holds 20 animals.
    const QString sql = rawSql(QStringLiteral("t0.IDG COLLATE HB_SR, t0.RBR"));
    for (auto _ : state) {
        rawQuery(state, sql, filterValues());
        rawCount(state);
    }
}

// The two halves of the raw open apart: the first page, and the count.
void BM_RawFirstPage(benchmark::State &state)
{
    const QString sql = rawSql(QStringLiteral("t0.IDG COLLATE HB_SR, t0.RBR"));
    for (auto _ : state)
        rawQuery(state, sql, filterValues());
}

void BM_RawCount(benchmark::State &state)
{
    for (auto _ : state)
        rawCount(state);
}

void BM_ListChangeTab(benchmark::State &state)
{
    // The view is moved out of a temporary List; the object keeps its address, so the pointer held
    // in newList stays right.
    benchsupport::lists::changeTab(state, [] { return newList().view; }, 1, 0);
}

// The second tab takes the chosen breed alone.
void BM_RawChangeTab(benchmark::State &state)
{
    const QString byId = rawSql(QStringLiteral("t0.IDG COLLATE HB_SR, t0.RBR"));
    const QString byDate = rawSql(QStringLiteral("t0.DATUM, t0.IDG COLLATE HB_SR, t0.RBR"));
    int tab = 0;
    for (auto _ : state) {
        tab = 1 - tab;
        QVariantList values = filterValues();
        // Binding HF twice keeps the SQL unchanged while dropping the RHF animals: 723200 rows
        // pass instead of 813600.
        if (tab == 1)
            values[4] = QStringLiteral("HF");
        rawQuery(state, tab == 1 ? byDate : byId, values);
        rawQuery(state, QStringLiteral("SELECT COUNT(*)") + QLatin1String(kRawFrom), values);
    }
}

// Spreads the targets over the animals: i = 1 gives rs0000007919, i = 26 gives 205894 % 200000,
// rs0000005894. No target repeats within 200000 calls, as 7919 and 200000 share no factor. The
// product is an int, so i may go up to 271181.
QString locateTarget(int i)
{
    return QStringLiteral("rs%1").arg((i * 7919) % kAnimals, 10, 10, QLatin1Char('0'));
}

void BM_ListLocate(benchmark::State &state)
{
    benchsupport::lists::locate(state, [] { return newList().view; }, locateTarget, "locate failed");
}

// A located list shows the rows before the located one too: two pages.
void BM_RawLocate(benchmark::State &state)
{
    // If the filter leaves the target out, as it does RS0000000007, a SIM animal, this page starts
    // at the next id that passes.
    const QString after = rawSql(QStringLiteral("t0.IDG COLLATE HB_SR, t0.RBR"), QStringLiteral("AND t0.IDG >= ? COLLATE HB_SR"));
    // Descending order takes the rows nearest the target. This side is strictly less and the other
    // greater or equal, so no row is in both pages.
    const QString before = rawSql(QStringLiteral("t0.IDG COLLATE HB_SR DESC, t0.RBR DESC"),
                                  QStringLiteral("AND t0.IDG < ? COLLATE HB_SR"));
    int i = 0;
    for (auto _ : state) {
        const QString target = locateTarget(i++);
        QVariantList values = filterValues();
        values << target;
        rawQuery(state, after, values);
        rawQuery(state, before, values);
    }
}

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListChangeTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawChangeTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListLocate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLocate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform plugin when constructed; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, session);
}
