// A herd-book request's automatic fill over 1,000,000 animals and 5,000,000
// calvings (the first-calvers of a year of one regional organisation's
// Holstein-Friesians with a linear evaluation), against the same INSERT ...
// SELECT run straight on the connection with the same values:
// - BM_Fill / BM_RawFill; target 1.5 (the lines are deleted between runs,
//   untimed).
// - BM_ListOpen / BM_RawOpen: the first-calver list (SpisakPrvotelki's own
//   declaration: the calvings with the animal, owner, assistant, place,
//   treasury and office joined, the first calvings of the period, the count of
//   "Ukupno prvotelki:") opened over the same file, against the same keyset
//   page (same joins, columns, filter and order, 100 rows) as a prepared query
//   and one COUNT(*) straight on the connection; target 1.5.
//   BM_ListPageDown / BM_RawPageDown: the next page of the opened list against
//   the raw keyset query after the last row read.
// The file is built once in the build folder (bench-data-herdbook/).

#include "bench/support/keptdata.h"
#include "bench/support/requestfill.h"
#include "bench/support/rawrows.h"
#include "common/requests/requestlines.h"
#include "krave/herdbook/kravefirstcalvers.h"
#include "krave/herdbook/kraverequestprofile.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZAHTEVHBS.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QDir>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

namespace rq = common::requests;

constexpr int kAnimals = 1000000;
constexpr int kEvents = 5000000;
constexpr qint32 kFrom = 81000;
constexpr qint32 kTo = 81364;

std::unique_ptr<data::Session> session;

void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

using benchsupport::numbers;

const rq::Selection kSelection{.service = 1, .breed = QStringLiteral("HF"), .withoutLinear = false,
                               .firstCalversOnly = true, .from = kFrom, .to = kTo};

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-herdbook"), &fresh);
    // Every table the fill reads or writes (made when missing).
    const rq::RequestProfile profile = krave::herdbook::requestProfile(session->dialect());
    QStringList labels{profile.lines, profile.events};
    labels += profile.sourceTables;
    labels += QStringList{QStringLiteral("Asist"), QStringLiteral("Trezor"), QStringLiteral("Sluzbe")};   // the list's joins
    benchsupport::requests::openLabelled(*session, labels);
    if (fresh) {
        data::Transaction tx(*session);
        run(QStringLiteral("INSERT INTO {Rase} (RASA, IDRASE) VALUES ('HF', 7), ('SIM', 8)"));
        run(numbers(10) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                         "SELECT printf('P%d', i), 'Mesto ' || i, 1 + i % 2 FROM n"));
        run(numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) "
                                           "SELECT printf('%05d', i), 'Vlasnik ' || i, printf('P%d', i % 10) FROM n"));
        run(numbers(kAnimals) + QStringLiteral(
                "INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA, DATUM, OTAC, IDM, STATUS, HB, RB, FLAG2, JUNICA, DATUMLO) "
                "SELECT printf('RS%010d', i), printf('%05d', i % 5000), CASE WHEN i % 3 = 0 THEN 'SIM' ELSE 'HF' END, "
                "78000 + i % 900, 'HB' || (i % 700), printf('RS%010d', (i + 7) % 1000000), '', "
                "CASE WHEN i % 4 = 0 THEN 'H' || i ELSE '' END, '', 0, 0, CASE WHEN i % 7 = 0 THEN 0 ELSE 81100 END FROM n"));
        // Five calvings an animal, the first in the year for a fifth of them.
        run(numbers(kEvents) + QStringLiteral(
                "INSERT INTO {Promene} (RECID, IDG, DATUM_T, PARITET, SH_VLASNIKA) "
                "SELECT 'R' || i, printf('RS%010d', i / 5), "
                "CASE WHEN (i / 5) % 5 = 0 THEN 81000 + (i / 5) % 300 + (i % 5) * 400 ELSE 79000 + (i % 5) * 400 END, "
                "1 + i % 5, printf('%05d', (i / 5) % 5000) FROM n"));
        if (data::Result r = tx.commit(); !r)
            qFatal("cannot fill the benchmark tables: %s", qPrintable(r.text()));
    }
    return *session;
}

void clearLines()
{
    run(QStringLiteral("DELETE FROM {ZAHTEVHBS}"));
}

void BM_Fill(benchmark::State &state)
{
    data::Session &s = bigSession();
    const rq::RequestProfile profile = krave::herdbook::requestProfile(s.dialect());
    benchsupport::requests::fill(state, clearLines,
                                 [&] { return rq::fillLines(s, profile, QStringLiteral("1234"), 1, kSelection); });
}

void BM_RawFill(benchmark::State &state)
{
    data::Session &s = bigSession();
    const rq::RequestProfile profile = krave::herdbook::requestProfile(s.dialect());
    const QString sql = data::Statement(s, rq::fillStatement(s, profile, kSelection)).sql();
    benchsupport::requests::rawFill(state, s, sql,
                                    {{QStringLiteral(":broj"), 1},
                                     {QStringLiteral(":org_id"), QStringLiteral("1234")},
                                     {QStringLiteral(":sluzba"), 1},
                                     {QStringLiteral(":rasa"), QStringLiteral("HF")},
                                     {QStringLiteral(":od"), kFrom},
                                     {QStringLiteral(":do"), kTo}},
                                    clearLines);
}

// ---- the first-calver list ----

constexpr int kPage = 100;   // what the list reads at a time

// The list's view: the calvings first, then its joins in the declaration's order.
const data::TableDef *const kListTables[] = {&krave::Promene::def(), &krave::GRLA::def(), &krave::VLASNICI::def(),
                                             &krave::Asist::def(),   &krave::MESTA::def(), &krave::Trezor::def(),
                                             &krave::Sluzbe::def()};

// The list's joins, filter and order on the tables' own names.
QString rawFrom()
{
    QStringList t;
    for (const data::TableDef *def : kListTables)
        t << bigSession().access(*def).sqlName();
    return QStringLiteral(" FROM %1 t0 JOIN %2 t1 ON t1.IDG = t0.IDG LEFT JOIN %3 t2 ON t2.SH_VLASNIKA = t1.SH_VLASNIKA "
                          "LEFT JOIN %4 t3 ON t3.SHASIST = t2.SHASIST LEFT JOIN %5 t4 ON t4.SH_MESTA = t2.SH_MESTA "
                          "LEFT JOIN %6 t5 ON t5.SHTREZORA = t4.SHTREZORA LEFT JOIN %7 t6 ON t6.SH_SLUZBE = t4.SH_SLUZBE "
                          "WHERE t0.DATUM_T >= ? AND t0.DATUM_T <= ? AND t0.PARITET = 1 AND COALESCE(t0.BIK_OS, '') <> 'V-1' "
                          "AND COALESCE(t1.SH_VLASNIKA, '') <> '999' AND COALESCE(t1.FLAG2, 0) <> 1 ")
        .arg(t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
}

// One page in the list's order (the key Po_VDT, then the row's own key), after `after` when given.
QString rawPageSql(bool after)
{
    QStringList columns;
    for (int t = 0; t < 7; ++t)
        for (int f = 0; f < kListTables[t]->fieldCount; ++f)
            if (kListTables[t]->fields[f].type != data::FieldType::Memo && kListTables[t]->fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(t).arg(QString::fromLatin1(kListTables[t]->fields[f].column));
    return QStringLiteral("SELECT ") + columns.join(QLatin1String(", ")) + rawFrom()
           + (after ? QStringLiteral("AND (t0.SH_VLASNIKA, t0.DATUM_T, t0.RECID) > (?, ?, ?) ") : QString())
           + QStringLiteral("ORDER BY t0.SH_VLASNIKA, t0.DATUM_T, t0.RECID LIMIT %1").arg(kPage);
}

// A prepared raw query's rows, every value read.
std::vector<QVariantList> rawRows(benchmark::State &state, const QString &sql, const QVariantList &values)
{
    return benchsupport::rawRows(state, bigSession().connection().query(), sql, values);
}

const QVariantList kPeriod{kFrom, kTo};

// The list as SpisakPrvotelki opens it, over the benchmark's period.
std::unique_ptr<ui::RecordListView> newList()
{
    static ui::ListDeclaration declaration;
    if (!declaration.primary) {
        ui::Period period;
        period.from = kFrom;
        period.to = kTo;
        ui::AppState::instance().setPeriod(period);
        krave::herdbook::declareFirstCalverList(declaration);
    }
    return std::make_unique<ui::RecordListView>(bigSession(), declaration);
}

// The raw open's count (both sides show theirs in the counters).
qint64 rawCount(benchmark::State &state)
{
    const std::vector<QVariantList> rows = rawRows(state, QStringLiteral("SELECT COUNT(*)") + rawFrom(), kPeriod);
    return rows.empty() ? -1 : rows.front().value(0).toLongLong();
}

void BM_ListOpen(benchmark::State &state)
{
    bigSession();
    qint64 total = 0;
    for (auto _ : state) {
        auto list = newList();
        if (!list->open() || list->rowCount() == 0)
            state.SkipWithError("open failed");
        total = list->totalRows();
    }
    state.counters["rows"] = double(total);
}

void BM_RawOpen(benchmark::State &state)
{
    const QString sql = rawPageSql(false);
    qint64 total = 0;
    for (auto _ : state) {
        if (rawRows(state, sql, kPeriod).empty())
            state.SkipWithError("empty page");
        total = rawCount(state);
    }
    state.counters["rows"] = double(total);
}

// Both sides read on from the first page, the next 100 rows each time; back
// to the first page when the rows run out.
void BM_ListPageDown(benchmark::State &state)
{
    auto list = newList();
    list->table();
    if (!list->open())
        state.SkipWithError("open failed");
    for (auto _ : state) {
        if (list->fetchAfter() == 0)
            list->first();
        state.PauseTiming();
        list->setCurrentIndex(list->rowCount() - 1);
        QApplication::processEvents();   // rows let go at the far end
        state.ResumeTiming();
    }
}

// The column of a calving's field in the raw page's rows (the calving's columns come first).
int calvingColumn(const char *column)
{
    const data::TableDef &calving = krave::Promene::def();
    int at = 0;
    for (int f = 0; f < calving.fieldCount; ++f) {
        if (calving.fields[f].type == data::FieldType::Memo || calving.fields[f].type == data::FieldType::Blob)
            continue;
        if (qstrcmp(calving.fields[f].column, column) == 0)
            return at;
        ++at;
    }
    qFatal("no column %s", column);
}

void BM_RawPageDown(benchmark::State &state)
{
    const QString first = rawPageSql(false), next = rawPageSql(true);
    const int owner = calvingColumn("SH_VLASNIKA"), date = calvingColumn("DATUM_T"), id = calvingColumn("RECID");
    std::vector<QVariantList> page = rawRows(state, first, kPeriod);
    for (auto _ : state) {
        const QVariantList &row = page.back();
        page = rawRows(state, next, kPeriod + QVariantList{row.value(owner), row.value(date), row.value(id)});
        if (page.empty())
            page = rawRows(state, first, kPeriod);
    }
}

BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawFill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListPageDown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPageDown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, session);
}
