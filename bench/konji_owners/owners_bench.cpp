// Rudiv's owner register over 100,000 owners against the raw engine on the
// same SQLite file: the register's own list (its rows: six tables joined, the
// program's active owners, its columns through their pictures, its colours and
// its count "Aktivnih u GOO") opens, and its name tab narrows to the names
// that contain a typed text and counts them again; each is compared with the
// raw keyset query of the same page (same joins, columns, order and
// condition, the text folded as the list folds it) and, for the count, the
// raw COUNT under the same condition. Target: within 1.5 times the raw side.
// The file is built once in the build folder (bench-data-konji-owners/).

#include "bench/support/keptdata.h"
#include "bench/support/listpairs.h"
#include "bench/support/rawrows.h"
#include "konji/owners/ownerlist.h"
#include "rudiv_dict/dictionary.h"
#include "rudiv_dict/tables/Asist.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/Trezor.h"
#include "rudiv_dict/tables/Ugovori.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kOwners = 100000;
constexpr int kPage = 100;   // what the list reads at a time

std::unique_ptr<data::Session> session;

const data::TableDef *const kViewTables[] = {&rudiv::VLASNICI::def(), &rudiv::Asist::def(), &rudiv::Ugovori::def(),
                                             &rudiv::MESTA::def(),    &rudiv::Trezor::def(), &rudiv::Sluzbe::def()};

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(rudiv::dictionary(), QStringLiteral("bench-data-konji-owners"), &fresh);
    benchsupport::openTables(*session, {kViewTables[0], kViewTables[1], kViewTables[2], kViewTables[3], kViewTables[4],
                                        kViewTables[5]});
    if (fresh) {
        using benchsupport::numbers;
        data::Session &s = *session;
        data::Transaction fill(s);
        benchsupport::run(s, numbers(20) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1) SELECT i, 'Sluzba ' || i FROM n"));
        benchsupport::run(s, numbers(40) + QStringLiteral("INSERT INTO {Trezor} (SHTREZORA, NAZIV) SELECT i, 'Trezor ' || i FROM n"));
        benchsupport::run(s, numbers(50) + QStringLiteral("INSERT INTO {Asist} (SHASIST, NAZIV) SELECT i, 'Asistent ' || i FROM n"));
        benchsupport::run(s, numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE, SHTREZORA) "
                                                           "SELECT printf('%05d', i), 'Mesto ' || i, i % 20, i % 40 FROM n"));
        // Every twentieth owner is another program's, every tenth inactive, every fifth without an ID.
        benchsupport::run(s, numbers(kOwners) + QStringLiteral(
                "INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA, OVCEKOZE, NEAKTIVAN, IDPO_O, SHASIST) "
                "SELECT printf('%04d', i), 'Vlasnik ' || ((i * 7919) % 100000), printf('%05d', i % 300), 'Ulica ' || i, "
                "CASE WHEN i % 20 = 0 THEN 0 ELSE 1 END, CASE WHEN i % 10 = 0 THEN 1 ELSE 0 END, "
                "CASE WHEN i % 5 = 0 THEN 0 ELSE 1000 + i END, i % 50 FROM n"));
        benchsupport::commitFill(fill);
        benchsupport::run(s, QStringLiteral("ANALYZE"));
    }
    return *session;
}

QString rawFrom()
{
    QStringList t;
    for (const data::TableDef *d : kViewTables)
        t << bigSession().access(*d).sqlName();
    return QStringLiteral(" FROM %1 t0 LEFT JOIN %2 t1 ON t1.SHASIST = t0.SHASIST "
                          "LEFT JOIN %3 t2 ON t2.SH_UGOVORA = t0.SH_UGOVORA "
                          "LEFT JOIN %4 t3 ON t3.SH_MESTA = t0.SH_MESTA "
                          "LEFT JOIN %5 t4 ON t4.SHTREZORA = t3.SHTREZORA "
                          "LEFT JOIN %6 t5 ON t5.SH_SLUZBE = t3.SH_SLUZBE "
                          "WHERE t0.OVCEKOZE = 1 AND t0.NEAKTIVAN = 0 ")
        .arg(t[0], t[1], t[2], t[3], t[4], t[5]);
}

// The raw keyset query of one page: the same joins, columns and condition as the register's view.
QString rawSql(const QString &where)
{
    QStringList columns;
    for (int i = 0; i < 6; ++i)
        for (int f = 0; f < kViewTables[i]->fieldCount; ++f)
            if (kViewTables[i]->fields[f].type != data::FieldType::Memo &&
                kViewTables[i]->fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(i).arg(QString::fromLatin1(kViewTables[i]->fields[f].column));
    return QStringLiteral("SELECT ") + columns.join(QLatin1String(", ")) + rawFrom() + where +
           QStringLiteral(" ORDER BY t0.IME COLLATE HB_SR, t0.SH_VLASNIKA COLLATE HB_SR LIMIT %1").arg(kPage);
}

// The count of the active owners with an ID under the same condition.
QString rawCountSql(const QString &where)
{
    return QStringLiteral("SELECT COUNT(*)") + rawFrom() + where + QStringLiteral(" AND t0.IDPO_O <> 0");
}

int rawRows(benchmark::State &state, const QString &sql, const QVariantList &values = {})
{
    const std::vector<QVariantList> rows = benchsupport::rawRows(state, bigSession().connection().query(), sql, values);
    benchmark::DoNotOptimize(rows.size());
    return int(rows.size());
}

const ui::ListDeclaration &registerDeclaration()
{
    static const ui::ListDeclaration declaration =
        rudiv::ownerRegisterRows({[] { return true; }, [] { return QString(); }});
    return declaration;
}

std::unique_ptr<ui::RecordListView> newList()
{
    return std::make_unique<ui::RecordListView>(bigSession(), registerDeclaration());
}

using benchsupport::lists::containsText;   // four digits somewhere in the names

// The list's open: its first page and its count.
void BM_ListOpen(benchmark::State &state)
{
    for (auto _ : state) {
        auto list = newList();
        if (!list->open() || list->rowCount() == 0 || !list->total(QStringLiteral("UKVLAGOO")).isValid())
            state.SkipWithError("open failed");
    }
}

void BM_RawOpen(benchmark::State &state)
{
    const QString page = rawSql(QString());
    const QString count = rawCountSql(QString());
    for (auto _ : state) {
        rawRows(state, page);
        rawRows(state, count);
    }
}

// The name tab narrowed to a typed text, and counted again.
void BM_ListFilterAndCount(benchmark::State &state)
{
    auto list = newList();
    if (!list->open())
        state.SkipWithError("open failed");
    int i = 0;
    for (auto _ : state)
        if (!list->locate(containsText(i++)) || !list->total(QStringLiteral("UKVLAGOO")).isValid())
            state.SkipWithError("locate found nothing");
}

void BM_RawFilterAndCount(benchmark::State &state)
{
    const QString where = QStringLiteral("AND instr(hb_fold(t0.IME), hb_fold(?)) > 0");
    const QString page = rawSql(where);
    const QString count = rawCountSql(where);
    int i = 0;
    for (auto _ : state) {
        const QString text = containsText(i++);
        if (rawRows(state, page, {text}) == 0)
            state.SkipWithError("raw locate found nothing");
        rawRows(state, count, {text});
    }
}

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFilterAndCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawFilterAndCount)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, session);
}
