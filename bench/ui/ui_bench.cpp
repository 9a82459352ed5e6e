// A list over 1,000,000 animals against the raw engine on the same SQLite file:
// - open: the list makes its grid and reads its first page (100 rows),
//   against the raw first-page query read into the same grid, set up alike
//   (BM_RawOpen; BM_RawFirstPage is the query alone);
// - change tab: the other order, staying on the current row (the page at it
//   and the page before it), by name then back by identifier, against the
//   same raw keyset queries with the row's own values;
// - locate: a locator value in the middle (the page at it and the one before),
//   against the same two raw queries;
// - page down: the next page by key, against the raw next-page query.
// Each raw side has a strict C API side beside it (BM_CApi...): the same
// statements through the sqlite3 C API on the same connection's handle, their
// values made as UTF-8 before the timed loop.
// The open, the locate and the page down are measured over files of 10,000,
// 100,000 and 1,000,000 rows (their argument), the growth of each pair with
// the size of the table.
// The million-row file is built once in the build folder (bench-ui-data/),
// the smaller ones beside it (bench-ui-data-10000/, bench-ui-data-100000/).
// Run: build/bench/bench/ui/bench_ui

#include "bench/support/keptdata.h"
#include "bench/support/listpairs.h"
#include "uibench_dict/dictionary.h"
#include "uibench_dict/uibench.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/recordlistview.h"

#include "../support/capi.h"
#include "../support/animallist.h"
#include "../support/rawgrid.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QDir>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using uibench::ANIMAL;

namespace {

constexpr int kRows = 1000000;
constexpr int kPage = 100;
// Where the page-down pairs start: a tenth into the rows, so that every row
// count the table is made with leaves pages to go down before the end.
constexpr int pageDownStart(int rows) { return rows / 10; }

// The sessions over the files of each size (rows), released before the
// application; each file is made and filled on first use.
struct Sessions
{
    std::map<int, std::unique_ptr<data::Session>> bySize;
    void reset() { bySize.clear(); }
} sessions;

// The file of `rows` animals: the million of the pairs without a size in
// bench-ui-data/, the smaller ones of the growth pairs beside it
// (bench-ui-data-10000/, ...).
data::Session &sessionOf(int rows)
{
    std::unique_ptr<data::Session> &session = sessions.bySize[rows];
    if (session)
        return *session;
    const QString name = rows == kRows ? QStringLiteral("bench-ui-data") : QStringLiteral("bench-ui-data-%1").arg(rows);
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    QDir().mkpath(folder);
    const bool exists = QFile::exists(QDir(folder).filePath(QStringLiteral("DRVC_001.db")));
    data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    s.setOrganisation(1);
    s.dataFolder = folder;
    session = std::make_unique<data::Session>(uibench::dictionary(), s);
    if (!session->access<ANIMAL>().open())
        qFatal("cannot open the benchmark table");
    if (!exists) {
        // One set-based statement: a million rows in a few seconds.
        data::Statement fill(*session, QStringLiteral(
            "INSERT INTO {ANIMAL} (IDG, IME, SH_VLASNIKA, RASA, DATUM, LAKT, MLEKO) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < :last) "
            "SELECT printf('RS%010d', (i * 7) % :rows), 'Krava ' || (i % 99991), (i % 5000), 'HF', "
            "70000 + i % 9000, i % 9, 5000 + i % 3000 FROM n"));
        fill.bind(QStringLiteral("last"), rows - 1);
        fill.bind(QStringLiteral("rows"), rows);
        if (!fill.execInTransaction())
            qFatal("cannot fill the benchmark table");
    }
    return *session;
}

data::Session &bigSession() { return sessionOf(kRows); }

// The rows of a pair's file: its argument (the growth pairs) or a million.
int rowsOf(const benchmark::State &state) { return state.range(0); }

ui::ListDeclaration animals() { return benchsupport::animalList<ANIMAL>(); }

// The raw engine: one prepared keyset query, every column read.
struct Raw
{
    QSqlQuery query;
    explicit Raw(const QString &sql, int rows = kRows) : query(sessionOf(rows).connection().query())
    {
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            qFatal("raw query: %s", qPrintable(sql));
    }
    int run(const QVariantList &values)
    {
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        query.exec();
        int n = 0;
        while (query.next()) {
            for (int c = 0; c < 7; ++c)
                benchmark::DoNotOptimize(query.value(c));
            ++n;
        }
        query.finish();
        return n;
    }
};

// The same through the C API: every value of the page read into plain values.
struct CApi
{
    benchsupport::CStatement statement;
    std::vector<benchsupport::CRow> rows;
    explicit CApi(const QString &sql, int rows = kRows)
        : statement(benchsupport::sqliteHandle(sessionOf(rows).connection()), sql)
    {
    }
    template<class... V> int run(benchmark::State &state, const V &...values)
    {
        statement.bindAll(values...);
        statement.rows(state, rows);
        return int(rows.size());
    }
};

// The raw statements' texts are the list's own, as the data layer writes them on SQLite.
const char *kColumns = "SELECT t0.\"IDG\", t0.\"IME\", t0.\"SH_VLASNIKA\", t0.\"RASA\", t0.\"DATUM\", t0.\"LAKT\", "
                       "t0.\"MLEKO\" FROM \"ANIMAL\" t0 ";

QString idg(int i) { return QStringLiteral("RS%1").arg(i, 10, 10, QLatin1Char('0')); }

// The identifiers a C API side binds, in its order, made before its loop:
// `count` of them from `first`, each `step` after the one before (modulo `modulo`).
std::vector<std::string> idgs(int first, int step, int modulo, int count)
{
    std::vector<std::string> out;
    out.reserve(size_t(count));
    for (int i = first, n = 0; n < count; ++n, i = (i + step) % modulo)
        out.push_back(benchsupport::utf8(idg(i)));
    return out;
}
constexpr int kTargets = 1 << 16;   // more than a run of repetitions takes

// The raw keyset queries, the same on the Qt SQL and the C API sides.
QString firstPage() { return QLatin1String(kColumns) + QStringLiteral("ORDER BY t0.\"IDG\" ASC LIMIT %1").arg(kPage); }
// By name: the page at a row and the page before it.
QString nameAt()
{
    return QLatin1String(kColumns)
           + QStringLiteral("WHERE (t0.\"IME\", t0.\"IDG\") >= (?, ?) ORDER BY t0.\"IME\" ASC, t0.\"IDG\" ASC LIMIT %1").arg(kPage);
}
QString nameBefore()
{
    return QLatin1String(kColumns)
           + QStringLiteral("WHERE (t0.\"IME\", t0.\"IDG\") < (?, ?) ORDER BY t0.\"IME\" DESC, t0.\"IDG\" DESC LIMIT %1").arg(kPage);
}
// By identifier: the page at a value and the page before it.
QString locateAt()
{
    return QLatin1String(kColumns) + QStringLiteral("WHERE t0.\"IDG\" >= ? ORDER BY t0.\"IDG\" ASC LIMIT %1").arg(kPage);
}
QString locateBefore()
{
    return QLatin1String(kColumns) + QStringLiteral("WHERE t0.\"IDG\" < ? ORDER BY t0.\"IDG\" DESC LIMIT %1").arg(kPage);
}
QString pageAfter()
{
    return QLatin1String(kColumns) + QStringLiteral("WHERE t0.\"IDG\" > ? ORDER BY t0.\"IDG\" ASC LIMIT %1").arg(kPage);
}

// The row the change-of-tab pairs stand on: its identifier and its name, read
// from the file (outside the timing), as the list holds them.
constexpr int kTabRow = 500000;
QString nameOf(const QString &id)
{
    QSqlQuery q = bigSession().connection().query();
    q.prepare(QStringLiteral("SELECT IME FROM ANIMAL WHERE IDG = ?"));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        qFatal("no row %s", qPrintable(id));
    return q.value(0).toString();
}

void BM_ListOpen(benchmark::State &state)
{
    data::Session &s = sessionOf(rowsOf(state));
    const ui::ListDeclaration d = animals();
    benchsupport::lists::openWithGrid(state, s, d);
}

void BM_ListOpenShown(benchmark::State &state)
{
    data::Session &s = bigSession();
    const ui::ListDeclaration d = animals();
    for (auto _ : state) {
        ui::RecordListView list(s, d);
        QTableView *table = list.table();
        table->resize(900, 600);
        if (!list.open())
            state.SkipWithError("open failed");
        table->show();
        QApplication::processEvents();   // laid out and painted
        table->hide();
    }
}

void BM_RawFirstPage(benchmark::State &state)
{
    bigSession();
    Raw raw(firstPage());
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.run({}));
}

void BM_CApiFirstPage(benchmark::State &state)
{
    bigSession();
    CApi c(firstPage());
    for (auto _ : state)
        benchmark::DoNotOptimize(c.run(state));
}

// The rows of a page as a plain grid shows them: the values read, as text.
class RawModel : public QAbstractTableModel
{
public:
    std::vector<QVariantList> rows;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(rows.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 7; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        return rows[size_t(index.row())].value(index.column()).toString();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const char *headers[] = {"IDG", "IME", "VLASNIK", "RASA", "DATUM", "LAKT", "MLEKO"};
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        return QString::fromLatin1(headers[section]);
    }
    void reset(std::vector<QVariantList> page)
    {
        beginResetModel();
        rows = std::move(page);
        endResetModel();
    }
};

// The list's open against the same first page read raw into the same grid:
// a table view made and set up as the list sets up its own (rows selected
// whole, no row header, fixed row height, movable columns, each column as
// wide as its picture), over a plain model, the first row made current; then
// all of it let go, as the list's is.
// The grid's columns: as wide as the list's pictures.
const std::vector<benchsupport::RawGridColumn> &gridColumns()
{
    static const std::vector<benchsupport::RawGridColumn> columns{
        {QStringLiteral("IDG"), 13}, {QStringLiteral("IME"), 20}, {QStringLiteral("VLASNIK"), 5}, {QStringLiteral("RASA"), 4},
        {QStringLiteral("DATUM"), 8}, {QStringLiteral("LAKT"), 2}, {QStringLiteral("MLEKO"), 7}};
    return columns;
}

void BM_RawOpen(benchmark::State &state)
{
    Raw raw(firstPage(), rowsOf(state));
    for (auto _ : state) {
        auto *model = new RawModel;
        QTableView *t = benchsupport::makeRawGrid(model, gridColumns());
        std::vector<QVariantList> page;
        page.reserve(kPage);
        if (!raw.query.exec())
            state.SkipWithError("raw query failed");
        while (raw.query.next()) {
            QVariantList values;
            values.reserve(7);
            for (int c = 0; c < 7; ++c)
                values << raw.query.value(c);
            page.push_back(std::move(values));
        }
        raw.query.finish();
        model->reset(std::move(page));
        benchsupport::releaseRawGrid(t, model);
    }
}

// The page read through the C API into plain values, shown as text.
class CModel : public RawModel
{
public:
    std::vector<benchsupport::CRow> crows;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(crows.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        const benchsupport::CValue &v = crows[size_t(index.row())][size_t(index.column())];
        if (const auto *n = std::get_if<std::int64_t>(&v))
            return QString::number(*n);
        if (const auto *x = std::get_if<double>(&v))
            return QString::number(*x);
        if (const auto *t = std::get_if<std::string>(&v))
            return QString::fromStdString(*t);
        return QString();
    }
    void reset(std::vector<benchsupport::CRow> page)
    {
        beginResetModel();
        crows = std::move(page);
        endResetModel();
    }
};

void BM_CApiOpen(benchmark::State &state)
{
    CApi c(firstPage(), rowsOf(state));
    for (auto _ : state) {
        auto *model = new CModel;
        QTableView *t = benchsupport::makeRawGrid(model, gridColumns());
        c.run(state);
        model->reset(std::move(c.rows));
        c.rows = {};
        benchsupport::releaseRawGrid(t, model);
    }
}

void BM_ListChangeTab(benchmark::State &state)
{
    ui::RecordListView list(bigSession(), animals());
    list.table();
    if (!list.open())
        state.SkipWithError("open failed");
    list.locate(idg(kTabRow));
    int tab = 0;
    for (auto _ : state) {
        tab = 1 - tab;
        list.setOrder(tab);
        benchmark::DoNotOptimize(list.currentIndex());
    }
}

// The list's change of tab, from one order to the other and back: by name at
// the row (its name and identifier), then by identifier at the same row; at
// each the page at the row and the page before it.
void BM_RawChangeTab(benchmark::State &state)
{
    bigSession();
    Raw byNameAt(nameAt());
    Raw byNameBefore(nameBefore());
    Raw byIdAt(locateAt());
    Raw byIdBefore(locateBefore());
    const QString id = idg(kTabRow);
    const QString ime = nameOf(id);
    int tab = 0;
    for (auto _ : state) {
        tab = 1 - tab;
        if (tab == 1) {
            benchmark::DoNotOptimize(byNameAt.run({ime, id}));
            benchmark::DoNotOptimize(byNameBefore.run({ime, id}));
        } else {
            benchmark::DoNotOptimize(byIdAt.run({id}));
            benchmark::DoNotOptimize(byIdBefore.run({id}));
        }
    }
}

void BM_CApiChangeTab(benchmark::State &state)
{
    bigSession();
    CApi byNameAt(nameAt());
    CApi byNameBefore(nameBefore());
    CApi byIdAt(locateAt());
    CApi byIdBefore(locateBefore());
    const QString row = idg(kTabRow);
    const std::string id = benchsupport::utf8(row);
    const std::string ime = benchsupport::utf8(nameOf(row));
    int tab = 0;
    for (auto _ : state) {
        tab = 1 - tab;
        if (tab == 1) {
            benchmark::DoNotOptimize(byNameAt.run(state, ime, id));
            benchmark::DoNotOptimize(byNameBefore.run(state, ime, id));
        } else {
            benchmark::DoNotOptimize(byIdAt.run(state, id));
            benchmark::DoNotOptimize(byIdBefore.run(state, id));
        }
    }
}

void BM_ListLocate(benchmark::State &state)
{
    const int rows = rowsOf(state);
    ui::RecordListView list(sessionOf(rows), animals());
    list.table();
    if (!list.open())
        state.SkipWithError("open failed");
    int i = 0;
    for (auto _ : state) {
        i = (i + 104729) % rows;
        list.locate(idg(i));
        benchmark::DoNotOptimize(list.currentIndex());
    }
}

void BM_RawLocate(benchmark::State &state)
{
    const int rows = rowsOf(state);
    Raw at(locateAt(), rows);
    Raw before(locateBefore(), rows);
    int i = 0;
    for (auto _ : state) {
        i = (i + 104729) % rows;
        benchmark::DoNotOptimize(at.run({idg(i)}));
        benchmark::DoNotOptimize(before.run({idg(i)}));
    }
}

void BM_CApiLocate(benchmark::State &state)
{
    const int rows = rowsOf(state);
    CApi at(locateAt(), rows);
    CApi before(locateBefore(), rows);
    const std::vector<std::string> targets = idgs(104729 % rows, 104729, rows, kTargets);
    size_t i = 0;
    for (auto _ : state) {
        const std::string &target = targets[i++ % targets.size()];
        benchmark::DoNotOptimize(at.run(state, target));
        benchmark::DoNotOptimize(before.run(state, target));
    }
}

void BM_ListPageDown(benchmark::State &state)
{
    const int rows = rowsOf(state);
    ui::RecordListView list(sessionOf(rows), animals());
    list.table();
    if (!list.open())
        state.SkipWithError("open failed");
    list.locate(idg(pageDownStart(rows)));
    for (auto _ : state) {
        if (list.fetchAfter() == 0)
            list.locate(idg(pageDownStart(rows)));
        state.PauseTiming();
        list.setCurrentIndex(list.rowCount() - 1);
        QApplication::processEvents();   // rows let go at the far end
        state.ResumeTiming();
    }
}

void BM_RawPageDown(benchmark::State &state)
{
    const int rows = rowsOf(state);
    Raw next(pageAfter(), rows);
    int i = pageDownStart(rows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(next.run({idg(i)}));
        i = (i + kPage) % (rows - kPage);
    }
}

void BM_CApiPageDown(benchmark::State &state)
{
    const int rows = rowsOf(state);
    CApi next(pageAfter(), rows);
    const std::vector<std::string> targets = idgs(pageDownStart(rows), kPage, rows - kPage, kTargets);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(next.run(state, targets[i++ % targets.size()]));
}

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(100000)->Arg(kRows);
BENCHMARK(BM_ListOpenShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawFirstPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CApiFirstPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(100000)->Arg(kRows);
BENCHMARK(BM_CApiOpen)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(100000)->Arg(kRows);
BENCHMARK(BM_ListChangeTab)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawChangeTab)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CApiChangeTab)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListLocate)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(100000)->Arg(kRows);
BENCHMARK(BM_RawLocate)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(100000)->Arg(kRows);
BENCHMARK(BM_CApiLocate)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(100000)->Arg(kRows);
BENCHMARK(BM_ListPageDown)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(100000)->Arg(kRows);
BENCHMARK(BM_RawPageDown)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(100000)->Arg(kRows);
BENCHMARK(BM_CApiPageDown)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(100000)->Arg(kRows);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, sessions);
}
