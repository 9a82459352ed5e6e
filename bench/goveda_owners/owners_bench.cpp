// Goveda's owner register over 100,000 owners against the raw engine on the
// same SQLite file: the register's own list (its declaration: five tables
// joined, the cattle owners' filter with "Aktivna", its columns through their
// pictures, its row colours) opens, and its name tab narrows to the names that
// contain a typed text; each is compared with the raw keyset query that reads
// the same page (same joins, columns, order and condition, the text folded as
// the list folds it). Target: within 1.5 times the raw side.
// The file is built once in the build folder (bench-data-goveda-owners/).

#include "bench/support/keptdata.h"
#include "bench/support/listpairs.h"
#include "bench/support/rawgrid.h"
#include "bench/support/rawrows.h"
#include "goveda/owners/ownerlists.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "families/cattle/owners/ownerregister.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/recordlistview.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kOwners = 100000;
constexpr int kPage = 100;   // what the list reads at a time

std::unique_ptr<data::Session> session;

const data::TableDef *const kViewTables[] = {&goveda::VLASNICI::def(), &goveda::Asist::def(), &goveda::MESTA::def(),
                                             &goveda::Trezor::def(), &goveda::Sluzbe::def()};

data::Session &bigSession()
{
    if (session)
        return *session;
    using benchsupport::numbers;
    const auto run = [](const QString &sql) { benchsupport::run(*session, sql); };
    bool fresh = false;
    session = benchsupport::keptSession(goveda::dictionary(), QStringLiteral("bench-data-goveda-owners"), &fresh);
    benchsupport::openTables(*session, kViewTables);
    if (fresh) {
        data::Transaction tx(*session);
        run(numbers(20) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1) SELECT i, 'Sluzba ' || i FROM n"));
        run(numbers(40) + QStringLiteral("INSERT INTO {Trezor} (SHTREZORA, NAZIV) SELECT i, 'Trezor ' || i FROM n"));
        run(numbers(50) + QStringLiteral("INSERT INTO {Asist} (SHASIST, NAZIV) SELECT i, 'Asistent ' || i FROM n"));
        run(numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE, SHTREZORA) "
                                          "SELECT printf('%05d', i), 'Mesto ' || i, i % 20, i % 40 FROM n"));
        // Every twentieth owner keeps no cattle, every tenth is inactive.
        run(numbers(kOwners) + QStringLiteral(
                "INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA, GOVEDA, NEAKTIVAN, POSLEDNJAKONTROLA, SHASIST) "
                "SELECT printf('%05d', i), 'Vlasnik ' || ((i * 7919) % 100000), printf('%05d', i % 300), 'Ulica ' || i, "
                "CASE WHEN i % 20 = 0 THEN 0 ELSE 1 END, CASE WHEN i % 10 = 0 THEN 1 ELSE 0 END, 80000 + i % 400, "
                "i % 50 FROM n"));
        benchsupport::commitFill(tx);
        run(QStringLiteral("ANALYZE"));
    }
    return *session;
}

// The raw keyset query of one page: the same joins, columns and condition as the register's view.
QString rawSql(const QString &where)
{
    static QString select;
    if (select.isEmpty()) {
        QStringList t;
        for (const data::TableDef *def : kViewTables)
            t << bigSession().access(*def).sqlName();
        select = benchsupport::lists::viewColumns(kViewTables) +
                 QStringLiteral(" FROM %1 t0 LEFT JOIN %2 t1 ON t1.SHASIST = t0.SHASIST "
                                "LEFT JOIN %3 t2 ON t2.SH_MESTA = t0.SH_MESTA "
                                "LEFT JOIN %4 t3 ON t3.SHTREZORA = t2.SHTREZORA "
                                "LEFT JOIN %5 t4 ON t4.SH_SLUZBE = t2.SH_SLUZBE "
                                "WHERE t0.GOVEDA <> 0 AND t0.NEAKTIVAN = 0 ")
                     .arg(t[0], t[1], t[2], t[3], t[4]);
    }
    return select + where +
           QStringLiteral(" ORDER BY t0.IME COLLATE HB_SR, t0.SH_VLASNIKA COLLATE HB_SR LIMIT %1").arg(kPage);
}

int rawPage(benchmark::State &state, const QString &sql, const QVariantList &values = {})
{
    const std::vector<QVariantList> page =
        benchsupport::rawRows(state, bigSession().connection().query(), sql, values, "raw query failed");
    benchmark::DoNotOptimize(page.size());
    return int(page.size());
}

const ui::ListDeclaration &registerDeclaration()
{
    static const ui::ListDeclaration declaration =
        goveda::ownerRegisterDeclaration({[] { return true; }, [] { return 0; }, [] { return QString(); }});
    return declaration;
}

std::unique_ptr<ui::RecordListView> newList()
{
    return std::make_unique<ui::RecordListView>(bigSession(), registerDeclaration());
}

using benchsupport::lists::containsText;   // four digits somewhere in the names

void BM_ListOpen(benchmark::State &state)
{
    benchsupport::lists::open(state, newList);
}

// The list's open makes its grid and the first row current: the raw side
// reads the same page into the same grid (the register's headers and widths).
void BM_RawOpen(benchmark::State &state)
{
    const QString sql = rawSql(QString());
    const std::vector<benchsupport::RawGridColumn> columns = benchsupport::lists::gridColumns(registerDeclaration());
    for (auto _ : state) {
        QSqlQuery q = bigSession().connection().query();
        q.prepare(sql);
        benchsupport::rawGridOpen(state, columns, q);
    }
}

// The page alone, without a grid.
void BM_RawPage(benchmark::State &state)
{
    benchsupport::lists::rawOpen(state, rawPage, rawSql(QString()));
}

void BM_ListLocate(benchmark::State &state)
{
    benchsupport::lists::locate(state, newList, containsText, "locate found nothing");
}

// The first page of the names holding the text, folded as the list folds it.
void BM_RawLocate(benchmark::State &state)
{
    benchsupport::lists::rawFind(state, rawPage, rawSql(QStringLiteral("AND instr(hb_fold(t0.IME), hb_fold(?)) > 0")),
                                 containsText, "raw locate found nothing");
}

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListLocate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLocate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session);
}
