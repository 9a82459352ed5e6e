// The list window and the data layer on PostgreSQL against a strict libpq
// side on the same server and rows. Each pair runs in this one process:
// - list open, change tab, locate, page down: the list window over
//   1,000,000 animals (bench/ui's table), BM_List... against BM_Libpq...
//   (BM_LibpqGridOpen besides: the first page put into a plain grid); the
//   open, the locate and the page down over 10,000, 100,000 and 1,000,000
//   (their argument, tables of each size);
// - the data layer's first page of 50 rows and a locate (bench/data's table,
//   1,000,000 animals), BM_View... against BM_Libpq..., the view's values
//   made only when asked for, as in bench/data;
// - 10,000, 100,000 and 1,000,000 inserts through the table manager in one
//   transaction begun as the programs begin theirs (it goes on past a
//   refused row, so each insert runs under a savepoint of its own, sent with
//   it in one round trip), BM_TableAccessInsert against BM_LibpqInsert:
//   BEGIN, one INSERT a row, COMMIT.
// The libpq sides send the statements the data layer sends, in the same
// order, prepared once (PQprepare) and run with PQexecPrepared over UTF-8
// buffers made before the timed loop; nothing of the project or Qt runs in
// their timed loops. Each holds its pages as the project holds them and reads
// from them what the project reads: the grid's open its first page through
// the plain grid's model, which reads a value when the grid asks for it (as
// the list's rows are filled when shown); the view's first page and locate
// nothing (the view makes a value only when one is asked for); the list's
// change of tab, locate and page down only the keys the next statement goes
// on from, as the list does (the row it stands on, the first row of a page at
// a value, the last row held). BM_LibpqOpen, the list's first page alone and
// no pair's side, reads every value of it. They run on a connection of their
// own to the same database.
// The server is HERDBOOK_PG_URL's; without it every benchmark is skipped with a
// message. The million-row tables are made on the first run in schemas of
// their own (pgbench_list, pgbench_data; the inserts' pgbench_insert is made
// anew for each run) and kept.
// Run: see bench/postgres/README.md.

#include "bench/support/animalrow.h"
#include "bench/support/insertchunks.h"
#include "bench/support/keptdata.h"
#include "bench/support/listpairs.h"
#include "pgdata_dict/benchdict.h"
#include "pgdata_dict/dictionary.h"
#include "pglist_dict/dictionary.h"
#include "pglist_dict/uibench.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/list/recordlistview.h"

#include "../support/animallist.h"
#include "../support/libpq.h"
#include "../support/rawgrid.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableView>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <span>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 1000000;
// Where the page-down pair starts: a tenth into the rows, so that every row
// count the table is made with leaves pages to go down before the end.
constexpr int pageDownStart(int rows) { return rows / 10; }
constexpr int kListPage = 100;
constexpr int kViewPage = 50;

using benchsupport::Pq;
using benchsupport::PqStatement;
using benchsupport::Texts;

QString serverUrl() { return benchsupport::pgServerUrl(); }

bool skipped(benchmark::State &state) { return benchsupport::pgSkipped(state); }

// The server's settings with the organisation's tables in `schema`.
data::ConnectionSettings settingsFor(const QString &schema)
{
    data::ConnectionSettings s = data::ConnectionSettings::fromPostgresUrl(serverUrl());
    s.setOrganisation(1);
    s.databases.insert(QStringLiteral("VezaSQL"), schema.toUpper());
    return s;
}

QString idg(int i) { return QStringLiteral("RS%1").arg(i, 10, 10, QLatin1Char('0')); }

// ---- the list window over bench/ui's table ----

// The sessions over the list's tables of each size (rows), released before
// the application.
struct ListSessions
{
    std::map<int, std::unique_ptr<data::Session>> bySize;
    void reset() { bySize.clear(); }
} listSessions;

// The schema of the list's table of `rows` animals: the million of the pairs
// without a size in pgbench_list, the smaller ones of the growth pairs
// beside it (pgbench_list_10000, ...).
QString listSchema(int rows)
{
    return rows == kRows ? QStringLiteral("pgbench_list") : QStringLiteral("pgbench_list_%1").arg(rows);
}

// The rows of a pair's table: its argument (the growth pairs).
int rowsOf(const benchmark::State &state) { return int(state.range(0)); }

data::Session &listRows(int rows = kRows)
{
    std::unique_ptr<data::Session> &listSession = listSessions.bySize[rows];
    if (listSession)
        return *listSession;
    listSession = std::make_unique<data::Session>(pglist::dictionary(), settingsFor(listSchema(rows)));
    data::TableAccess &t = listSession->access<pglist::ANIMAL>();
    if (!t.open())
        qFatal("cannot open the list's table");
    if (!t.first(pglist::ANIMAL::Key::Po_IDG)) {
        // One set-based statement: the rows of bench/ui's file.
        data::Statement fill(*listSession, QStringLiteral(
            "INSERT INTO {ANIMAL} (IDG, IME, SH_VLASNIKA, RASA, DATUM, LAKT, MLEKO) "
            "SELECT 'RS' || lpad(CAST((i * 7) % :rows AS text), 10, '0'), 'Krava ' || (i % 99991), "
            "CAST(i % 5000 AS text), 'HF', 70000 + i % 9000, i % 9, 5000 + i % 3000 "
            "FROM generate_series(0, :last) AS g(i)"));
        fill.bind(QStringLiteral("last"), rows - 1);
        fill.bind(QStringLiteral("rows"), rows);
        if (!fill.execInTransaction() || !listSession->connection().exec(QStringLiteral("ANALYZE ") + t.sqlName()))
            qFatal("cannot fill the list's table");
    }
    return *listSession;
}

ui::ListDeclaration animals() { return benchsupport::animalList<pglist::ANIMAL>(); }

// The statements the list sends, as the data layer writes them on PostgreSQL,
// over the table of `rows` animals.
QString listSql(const char *rest, int rows = kRows)
{
    return QStringLiteral("SELECT t0.\"idg\", t0.\"ime\", t0.\"sh_vlasnika\", t0.\"rasa\", t0.\"datum\", t0.\"lakt\", "
                          "t0.\"mleko\" FROM \"%1\".\"animal\" t0 ")
               .arg(listSchema(rows))
           + QLatin1String(rest);
}

// The list window over the rows, open (its first page read).
std::unique_ptr<ui::RecordListView> openList(benchmark::State &state, int rows = kRows)
{
    auto list = std::make_unique<ui::RecordListView>(listRows(rows), animals());
    list->table();
    if (!list->open())
        state.SkipWithError("open failed");
    return list;
}

void BM_ListOpen(benchmark::State &state)
{
    if (skipped(state))
        return;
    data::Session &s = listRows(rowsOf(state));
    const ui::ListDeclaration d = animals();
    benchsupport::lists::openWithGrid(state, s, d);
}

void BM_LibpqOpen(benchmark::State &state)
{
    if (skipped(state))
        return;
    listRows();
    Pq pq;
    PqStatement first(pq, "first", listSql("ORDER BY t0.\"idg\" ASC LIMIT 100"));
    for (auto _ : state)
        if (first.run({}) != kListPage)
            state.SkipWithError("first page failed");
}

// The first page read by libpq into the plain grid bench/ui's raw side makes
// (set up as the list sets up its own), its first row made current, all of
// it let go: what the list's open costs beside its statement, with the grid
// of a plain Qt program.
class PgGridModel : public QAbstractTableModel
{
public:
    explicit PgGridModel(const std::vector<benchsupport::RawGridColumn> &columns)
    {
        for (const benchsupport::RawGridColumn &c : columns)
            headers << c.header;
    }
    PGresult *result = nullptr;
    // The list's column titles, which its header lays out as the list's does.
    QStringList headers;
    ~PgGridModel() override { PQclear(result); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() || !result ? 0 : PQntuples(result);
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(headers.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        return QString::fromUtf8(PQgetvalue(result, index.row(), index.column()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        return headers.value(section);
    }
    void reset(PGresult *page)
    {
        beginResetModel();
        PQclear(result);
        result = page;
        endResetModel();
    }
};

void BM_LibpqGridOpen(benchmark::State &state)
{
    if (skipped(state))
        return;
    const int rows = rowsOf(state);
    listRows(rows);
    Pq pq;
    PqStatement first(pq, "grid_first", listSql("ORDER BY t0.\"idg\" ASC LIMIT 100", rows));
    const std::vector<benchsupport::RawGridColumn> columns{
        {QStringLiteral("IDG"), 13}, {QStringLiteral("IME"), 20}, {QStringLiteral("VLASNIK"), 5}, {QStringLiteral("RASA"), 4},
        {QStringLiteral("DATUM"), 8}, {QStringLiteral("LAKT"), 2}, {QStringLiteral("MLEKO"), 7}};
    // The page held by the model, its values read only where the grid asks
    // for them, as the list's rows are filled only when shown.
    for (auto _ : state) {
        auto *model = new PgGridModel(columns);
        QTableView *t = benchsupport::makeRawGrid(model, columns);
        PGresult *r = PQexecPrepared(pq.conn, "grid_first", 0, nullptr, nullptr, nullptr, 0);
        model->reset(r);
        benchsupport::releaseRawGrid(t, model);
    }
}

// Each timed step of the list pairs is a function of its own, never inlined
// into its benchmark, so that a count of instructions (valgrind's callgrind,
// --toggle-collect='*timedListChangeTab*') takes that step and nothing else.

[[gnu::noinline]] void timedListChangeTab(ui::RecordListView &list, int tab)
{
    list.setOrder(tab);
    benchmark::DoNotOptimize(list.currentIndex());
}

void BM_ListChangeTab(benchmark::State &state)
{
    if (skipped(state))
        return;
    const std::unique_ptr<ui::RecordListView> opened = openList(state);
    ui::RecordListView &list = *opened;
    list.locate(idg(500000));
    int tab = 0;
    for (auto _ : state) {
        tab = 1 - tab;
        timedListChangeTab(list, tab);
    }
}

// The libpq side's statements of the change of tab: at the row in the order
// of the tab and the page before it, in either order.
struct ChangeTabStatements
{
    PqStatement nameAt, nameBefore, idAt, idBefore;
};

// The other tab at the row stood on (the first of the page at it): its values
// in the tab's order read from the page held, the page at them read, and the
// page before the first row of that page, keyed on that row's values read from
// it, as the list reads on from the row it stands on.
[[gnu::noinline]] void timedLibpqChangeTab(const ChangeTabStatements &s, int tab, benchsupport::PqHeld &page,
                                           benchsupport::PqHeld &before, Texts &key)
{
    const bool byName = tab == 1;
    page.key(0, 0, key.texts[1]);
    if (byName)
        page.key(0, 1, key.texts[0]);
    page.hold((byName ? s.nameAt : s.idAt).exec(byName ? key.at({0, 1}) : key.at({1})));
    if (page.rows() == 0)
        return;
    page.key(0, 0, key.texts[1]);
    if (byName)
        page.key(0, 1, key.texts[0]);
    before.hold((byName ? s.nameBefore : s.idBefore).exec(byName ? key.at({0, 1}) : key.at({1})));
}

void BM_LibpqChangeTab(benchmark::State &state)
{
    if (skipped(state))
        return;
    listRows();
    Pq pq;
    // At the row in the other order and the page before it; then back in the
    // first order the same two.
    const ChangeTabStatements s{
        {pq, "name_at", listSql("WHERE (t0.\"ime\", t0.\"idg\") >= ($1, $2) ORDER BY t0.\"ime\" ASC, t0.\"idg\" ASC LIMIT 100")},
        {pq, "name_before", listSql("WHERE (t0.\"ime\", t0.\"idg\") < ($1, $2) ORDER BY t0.\"ime\" DESC, t0.\"idg\" DESC LIMIT 100")},
        {pq, "id_at", listSql("WHERE t0.\"idg\" >= $1 ORDER BY t0.\"idg\" ASC LIMIT 100")},
        {pq, "id_before", listSql("WHERE t0.\"idg\" < $1 ORDER BY t0.\"idg\" DESC LIMIT 100")}};
    // Where the list stands before the timed loop: at the row, in the first order.
    const std::string id = idg(500000).toStdString();
    benchsupport::PqHeld page, before;
    page.hold(s.idAt.exec({id.c_str()}));
    if (page.rows() == 0)
        qFatal("no row %s", id.c_str());
    Texts key{{std::string(), std::string()}};   // the name and the identifier read on from
    int tab = 0;
    for (auto _ : state) {
        tab = 1 - tab;
        timedLibpqChangeTab(s, tab, page, before, key);
    }
}

// The locator's texts of the timed loops over `rows` animals, made beforehand
// as the libpq sides' values are (what the user types is no work of the list's).
QStringList locateTexts(int count, int rows)
{
    QStringList out;
    int i = 0;
    for (int k = 0; k < count; ++k) {
        i = (i + 104729) % rows;
        out << idg(i);
    }
    return out;
}

[[gnu::noinline]] void timedListLocate(ui::RecordListView &list, const QString &text)
{
    list.locate(text);
    benchmark::DoNotOptimize(list.currentIndex());
}

void BM_ListLocate(benchmark::State &state)
{
    if (skipped(state))
        return;
    const int rows = rowsOf(state);
    const std::unique_ptr<ui::RecordListView> opened = openList(state, rows);
    ui::RecordListView &list = *opened;
    const QStringList texts = locateTexts(4096, rows);
    qsizetype k = 0;
    for (auto _ : state)
        timedListLocate(list, texts[k++ % texts.size()]);
}

// The page at a value and the page before its first row, keyed on that row's
// value read from the page, as the list reads them.
[[gnu::noinline]] void timedLibpqLocate(const PqStatement &at, const PqStatement &before, const char *value,
                                        benchsupport::PqHeld &page, benchsupport::PqHeld &earlier, std::string &key)
{
    page.hold(at.exec({value}));
    if (page.rows() == 0)
        return;
    page.key(0, 0, key);
    earlier.hold(before.exec({key.c_str()}));
}

void BM_LibpqLocate(benchmark::State &state)
{
    if (skipped(state))
        return;
    const int rows = rowsOf(state);
    listRows(rows);
    Pq pq;
    PqStatement at(pq, "locate_at", listSql("WHERE t0.\"idg\" >= $1 ORDER BY t0.\"idg\" ASC LIMIT 100", rows));
    PqStatement before(pq, "locate_before", listSql("WHERE t0.\"idg\" < $1 ORDER BY t0.\"idg\" DESC LIMIT 100", rows));
    std::vector<std::string> values;
    for (const QString &text : locateTexts(4096, rows))
        values.push_back(text.toStdString());
    benchsupport::PqHeld page, earlier;
    std::string key;
    size_t k = 0;
    for (auto _ : state)
        timedLibpqLocate(at, before, values[k++ % values.size()].c_str(), page, earlier, key);
}

// The next page; at the end the list goes back to where the pair starts.
[[gnu::noinline]] void timedListPageDown(ui::RecordListView &list, const QString &start)
{
    if (list.fetchAfter() == 0)
        list.locate(start);
}

void BM_ListPageDown(benchmark::State &state)
{
    if (skipped(state))
        return;
    const int rows = rowsOf(state);
    const std::unique_ptr<ui::RecordListView> opened = openList(state, rows);
    ui::RecordListView &list = *opened;
    // Shown, as a program's list is: a grid not shown takes another path at
    // each page read (it starts a timer to ask for more rows where a shown
    // one lays out its editors). It is not painted: a paint takes longer than
    // the turn's untimed gap, which would leave the server idle longer before
    // the list's read than before the libpq side's.
    QTableView *grid = list.table();
    grid->resize(900, 600);
    grid->show();
    grid->setUpdatesEnabled(false);
    const QString start = idg(pageDownStart(rows));
    list.locate(start);
    QApplication::processEvents();   // laid out
    for (auto _ : state) {
        timedListPageDown(list, start);
        state.PauseTiming();
        const auto paused = std::chrono::steady_clock::now();
        list.setCurrentIndex(list.rowCount() - 1);
        QApplication::processEvents();   // rows let go at the far end
        benchsupport::lists::idleUntil(paused);
        state.ResumeTiming();
    }
}

// The libpq side's statements of the page down: the next page by key; at the
// end the locate's two at the start, and the first page read on after a locate,
// which the list reads with the row it goes on from (one row more).
struct PageDownStatements
{
    PqStatement next, at, before, afterLocate;
};

// What the libpq side holds while it pages down: the page read last and the
// page before the start, the key read on from, whether the page held is the
// locate's (read on from with one row more) and whether it was the last.
struct PageDownState
{
    benchsupport::PqHeld page, earlier;
    std::string key;
    bool located = false;
    bool atEnd = true;
};

// At the start: the page at it and the page before its first row.
void locateStart(const PageDownStatements &s, const char *start, PageDownState &h)
{
    h.page.hold(s.at.exec({start}));
    h.located = true;
    h.atEnd = h.page.rows() < kListPage;
    if (h.page.rows() == 0)
        return;
    h.page.key(0, 0, h.key);
    h.earlier.hold(s.before.exec({h.key.c_str()}));
}

// The next page keyed on the last row held, read from the page; past the last
// page the start is located again, as the list's pair does.
[[gnu::noinline]] void timedLibpqPageDown(const PageDownStatements &s, const char *start, PageDownState &h)
{
    if (h.atEnd) {
        locateStart(s, start, h);
        return;
    }
    h.page.key(h.page.rows() - 1, 0, h.key);
    PGresult *r = (h.located ? s.afterLocate : s.next).exec({h.key.c_str()});
    const int read = PQntuples(r);
    if (read == 0 || (h.located && read == 1)) {
        // No row after the last one held: the page held stays until the locate.
        PQclear(r);
        locateStart(s, start, h);
        return;
    }
    h.atEnd = read < (h.located ? kListPage + 1 : kListPage);
    h.located = false;
    h.page.hold(r);
}

void BM_LibpqPageDown(benchmark::State &state)
{
    if (skipped(state))
        return;
    const int rows = rowsOf(state);
    listRows(rows);
    Pq pq;
    const PageDownStatements s{
        {pq, "page_after", listSql("WHERE t0.\"idg\" > $1 ORDER BY t0.\"idg\" ASC LIMIT 100", rows)},
        {pq, "page_at", listSql("WHERE t0.\"idg\" >= $1 ORDER BY t0.\"idg\" ASC LIMIT 100", rows)},
        {pq, "page_before", listSql("WHERE t0.\"idg\" < $1 ORDER BY t0.\"idg\" DESC LIMIT 100", rows)},
        {pq, "page_after_locate", listSql("WHERE t0.\"idg\" >= $1 ORDER BY t0.\"idg\" ASC LIMIT 101", rows)}};
    const std::string start = idg(pageDownStart(rows)).toStdString();
    PageDownState h;
    timedLibpqPageDown(s, start.c_str(), h);   // where the list stands before the timed loop
    for (auto _ : state) {
        timedLibpqPageDown(s, start.c_str(), h);
        state.PauseTiming();
        benchsupport::lists::idleUntil(std::chrono::steady_clock::now());   // as long as the list's side
        state.ResumeTiming();
    }
}

// ---- the data layer over bench/data's table ----

std::unique_ptr<data::Session> dataSession;

// The column's value of row `i` as bench/data's fillRow writes it, in SQL.
QString fillExpression(const data::FieldDef &f)
{
    const QString name = QString::fromUtf8(f.name);
    if (name == QLatin1String("IDG"))
        return QStringLiteral("'RS' || lpad(CAST((i * 7) % %1 AS text), 10, '0')").arg(kRows);
    if (name == QLatin1String("MATBR"))
        return QStringLiteral("i");
    if (name == QLatin1String("SH_VLASNIKA"))
        return QStringLiteral("CAST(i % 5000 AS text)");
    if (name == QLatin1String("IME"))
        return QStringLiteral("'Krava ' || i");
    if (name == QLatin1String("TETOVIR_GR"))
        return QStringLiteral("CAST(i AS text)");
    if (name == QLatin1String("RASA"))
        return QStringLiteral("'HF'");
    if (name == QLatin1String("POL"))
        return QString::fromUtf8("'Ž'");
    if (name == QLatin1String("DATUM"))
        return QStringLiteral("70000 + i % 9000");
    if (name == QLatin1String("TEZINA"))
        return QStringLiteral("500 + i % 100");
    if (name == QLatin1String("LAKT"))
        return QStringLiteral("i % 9");
    return f.maxChars > 0 ? QStringLiteral("''") : QStringLiteral("0");
}

data::Session &dataRows()
{
    using pgdata::ANIMAL;
    if (dataSession)
        return *dataSession;
    dataSession = std::make_unique<data::Session>(pgdata::dictionary(), settingsFor(QStringLiteral("pgbench_data")));
    data::TableAccess &t = dataSession->access<ANIMAL>();
    if (!t.open())
        qFatal("cannot open the data layer's table");
    if (!t.first(ANIMAL::Key::Po_IDG)) {
        QStringList columns, values;
        for (int i = 0; i < ANIMAL::def().fieldCount; ++i) {
            columns << QString::fromUtf8(ANIMAL::def().fields[i].column);
            values << fillExpression(ANIMAL::def().fields[i]);
        }
        data::Statement fill(*dataSession, QStringLiteral("INSERT INTO {ANIMAL} (%1) SELECT %2 FROM generate_series(0, :last) AS g(i)")
                                               .arg(columns.join(QLatin1String(", ")), values.join(QLatin1String(", "))));
        fill.bind(QStringLiteral("last"), kRows - 1);
        if (!fill.execInTransaction() || !dataSession->connection().exec(QStringLiteral("ANALYZE ") + t.sqlName()))
            qFatal("cannot fill the data layer's table");
    }
    return *dataSession;
}

// The table's columns, quoted, in declaration order (after `alias`).
QString dataColumns(const QString &alias = QString())
{
    QStringList c;
    for (int i = 0; i < pgdata::ANIMAL::def().fieldCount; ++i)
        c << alias + QLatin1Char('"') + QString::fromUtf8(pgdata::ANIMAL::def().fields[i].column).toLower() + QLatin1Char('"');
    return c.join(QLatin1String(", "));
}

void BM_ViewFirstPage(benchmark::State &state)
{
    if (skipped(state))
        return;
    data::Session &s = dataRows();
    for (auto _ : state) {
        data::View v(s, pgdata::ANIMAL::def());
        v.orderByKey(pgdata::ANIMAL::Key::Po_IDG);
        if (!v.first(kViewPage) || v.page().size() != size_t(kViewPage))
            state.SkipWithError("first page failed");
        benchmark::DoNotOptimize(v.page().data());
    }
}

void BM_LibpqFirstPage(benchmark::State &state)
{
    if (skipped(state))
        return;
    dataRows();
    Pq pq;
    PqStatement first(pq, "data_first", QStringLiteral("SELECT %1 FROM \"pgbench_data\".\"animal\" t0 ORDER BY t0.\"idg\" ASC LIMIT 50")
                                            .arg(dataColumns(QStringLiteral("t0."))));
    // The page held as the view holds it (its values read when asked for, and
    // none is), let go at the next read as the view made anew lets its own go.
    benchsupport::PqHeld page;
    for (auto _ : state) {
        page.hold(first.exec({}));
        if (page.rows() != kViewPage)
            state.SkipWithError("first page failed");
    }
}

std::vector<std::string> dataLocateValues()
{
    std::vector<std::string> out;
    for (int i = 0; i < 4096; ++i)
        out.push_back(QStringLiteral("rs%1").arg((i * 7919) % kRows, 10, 10, QLatin1Char('0')).toStdString());
    return out;
}

void BM_ViewLocate(benchmark::State &state)
{
    if (skipped(state))
        return;
    data::Session &s = dataRows();
    data::View v(s, pgdata::ANIMAL::def());
    v.orderByKey(pgdata::ANIMAL::Key::Po_IDG);
    const std::vector<std::string> values = dataLocateValues();
    size_t k = 0;
    for (auto _ : state) {
        if (!v.locate({QString::fromStdString(values[k++ % values.size()])}, kViewPage))
            state.SkipWithError("locate failed");
        benchmark::DoNotOptimize(v.page().data());
    }
}

void BM_LibpqLocate50(benchmark::State &state)
{
    if (skipped(state))
        return;
    dataRows();
    Pq pq;
    PqStatement at(pq, "data_locate",
                   QStringLiteral("SELECT %1 FROM \"pgbench_data\".\"animal\" t0 WHERE t0.\"idg\" >= $1 ORDER BY t0.\"idg\" ASC LIMIT 50")
                           .arg(dataColumns(QStringLiteral("t0."))));
    const std::vector<std::string> values = dataLocateValues();
    // Each page held as the view holds it until the next locate, no value read.
    benchsupport::PqHeld page;
    size_t k = 0;
    for (auto _ : state) {
        page.hold(at.exec({values[k++ % values.size()].c_str()}));
        if (page.rows() == 0)
            state.SkipWithError("locate failed");
    }
}

// ---- inserts ----

void fillRow(pgdata::ANIMAL &a, int i)
{
    benchsupport::fillAnimalRow(a, i, kRows);
}

// A session over an empty insert table, made anew (outside the timing).
std::unique_ptr<data::Session> emptyInsertTable()
{
    auto s = std::make_unique<data::Session>(pgdata::dictionary(), settingsFor(QStringLiteral("pgbench_insert")));
    data::TableAccess &t = s->access<pgdata::ANIMAL>();
    if (!t.drop() || !t.open())
        qFatal("cannot make the insert table");
    return s;
}

// The inserts of a run (the benchmark's argument) go in chunks of this many
// rows, made before each (bench/support/insertchunks.h).
constexpr int kChunk = 100000;

// The records the table manager's side inserts, made as the libpq side's
// values are: the loop only sets the record's fields from them.
void makeRecords(std::vector<pgdata::ANIMAL> &out, int from, int count)
{
    out.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        fillRow(out[size_t(i)], from + i);
}

void BM_TableAccessInsert(benchmark::State &state)
{
    if (skipped(state))
        return;
    const int inserts = int(state.range(0));
    benchsupport::InsertChunks<pgdata::ANIMAL> chunks(makeRecords, kChunk);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<data::Session> session = emptyInsertTable();
        data::TableAccess &t = session->access<pgdata::ANIMAL>();
        pgdata::ANIMAL &a = session->record<pgdata::ANIMAL>();
        state.ResumeTiming();
        // As the programs write: a transaction that goes on past a refused
        // row, each insert under a savepoint of its own.
        if (!session->begin())
            state.SkipWithError("begin failed");
        chunks.run(state, inserts, [&](std::span<const pgdata::ANIMAL> rows) {
            for (const pgdata::ANIMAL &r : rows) {
                a = r;
                if (!t.insert())
                    state.SkipWithError("insert failed");
            }
        });
        if (!session->commit())
            state.SkipWithError("commit failed");
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * inserts);
}

// A row's values as the table manager binds them (texts trimmed, numbers
// written out, blanks as empty texts), made before the timed loop: the
// row's NUL-ended texts in one buffer and where each value starts.
struct InsertRow
{
    static constexpr int kMaxFields = 32;
    std::string bytes;
    std::array<unsigned short, kMaxFields> at{};
};

void makeInsertRows(std::vector<InsertRow> &out, int from, int count)
{
    const data::TableDef &def = pgdata::ANIMAL::def();
    if (def.fieldCount > InsertRow::kMaxFields)
        qFatal("the insert rows hold at most %d fields", InsertRow::kMaxFields);
    out.resize(size_t(count));
    pgdata::ANIMAL a;
    std::vector<void *> address(size_t(def.fieldCount));
    def.bindBuffer(&a, address.data());
    for (int i = 0; i < count; ++i) {
        fillRow(a, from + i);
        InsertRow &row = out[size_t(i)];
        row.bytes.clear();
        for (int f = 0; f < def.fieldCount; ++f) {
            const data::FieldDef &field = def.fields[f];
            const void *p = address[size_t(f)];
            QByteArray text;
            switch (field.type) {
            case data::FieldType::Short: text = QByteArray::number(*static_cast<const qint16 *>(p)); break;
            case data::FieldType::Long: text = QByteArray::number(*static_cast<const qint32 *>(p)); break;
            case data::FieldType::Real:
                text = QByteArray::number(*static_cast<const double *>(p), 'g', QLocale::FloatingPointShortest);
                break;
            default: text = static_cast<const QString *>(p)->trimmed().toUtf8(); break;
            }
            row.at[size_t(f)] = static_cast<unsigned short>(row.bytes.size());
            row.bytes.append(text.constData(), size_t(text.size()));
            row.bytes.push_back('\0');
        }
    }
}

void BM_LibpqInsert(benchmark::State &state)
{
    if (skipped(state))
        return;
    const int inserts = int(state.range(0));
    const int fields = pgdata::ANIMAL::def().fieldCount;
    benchsupport::InsertChunks<InsertRow> chunks(makeInsertRows, kChunk);
    std::vector<const char *> values(static_cast<size_t>(fields));
    for (auto _ : state) {
        state.PauseTiming();
        emptyInsertTable();   // the same table and indexes
        auto pq = std::make_unique<Pq>();
        QStringList marks;
        for (int i = 1; i <= fields; ++i)
            marks << QStringLiteral("$%1").arg(i);
        auto insert = std::make_unique<PqStatement>(
            *pq, "insert_row",
            QStringLiteral("INSERT INTO \"pgbench_insert\".\"animal\" (%1) VALUES (%2)").arg(dataColumns(), marks.join(QLatin1String(", "))));
        state.ResumeTiming();
        pq->run("BEGIN");
        pq->run("SET LOCAL lock_timeout = 10000");
        chunks.run(state, inserts, [&](std::span<const InsertRow> rows) {
            for (const InsertRow &row : rows) {
                for (int f = 0; f < fields; ++f)
                    values[size_t(f)] = row.bytes.data() + row.at[size_t(f)];
                PQclear(insert->exec(values));
            }
        });
        pq->run("COMMIT");
        state.PauseTiming();
        insert.reset();
        pq.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * inserts);
}

// The inserts' sizes, each once a repetition (a million take about two minutes).
void insertSizes(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Arg(10000)->Arg(kChunk)->Arg(kRows)->Iterations(1);
}

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(100000)->Arg(kRows);
BENCHMARK(BM_LibpqOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibpqGridOpen)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(100000)->Arg(kRows);
BENCHMARK(BM_ListChangeTab)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibpqChangeTab)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListLocate)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(100000)->Arg(kRows);
BENCHMARK(BM_LibpqLocate)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(100000)->Arg(kRows);
BENCHMARK(BM_ListPageDown)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(100000)->Arg(kRows);
BENCHMARK(BM_LibpqPageDown)->Unit(benchmark::kMicrosecond)->Arg(10000)->Arg(100000)->Arg(kRows);
BENCHMARK(BM_ViewFirstPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibpqFirstPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewLocate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibpqLocate50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableAccessInsert)->Apply(insertSizes);
BENCHMARK(BM_LibpqInsert)->Apply(insertSizes);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (serverUrl().isEmpty())
        std::fprintf(stderr, "HERDBOOK_PG_URL is not set: the PostgreSQL benchmarks are skipped.\n");
    return benchsupport::runBenchmarks(argc, argv, listSessions, dataSession);
}
