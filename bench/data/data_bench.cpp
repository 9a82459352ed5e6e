// The data layer against the raw engine on the same SQLite file:
// - a view over 1,000,000 animals in key order: open and read the first page
//   of 50 rows, and jump to a locator value (target: within 1.5 times the raw
//   keyset query);
// - the count of a view of about 100,000 of those animals (a range of dates) with
//   their owner joined, as a list counts its rows, against COUNT(*) of the
//   same range sent raw (target: within 1.5 times);
// - 10,000, 100,000 and 1,000,000 inserts through the table manager in one
//   transaction (target: within 2 times the raw prepared insert), the
//   million once a repetition.
// Each raw side (through Qt SQL) has a strict C API side beside it (BM_CApi...):
// the same statements through the sqlite3 C API on the same connection's
// handle, their values made as UTF-8 before the timed loop.
// The million-row file is built once in the build folder (bench-data/).

#include "bench/support/animalrow.h"
#include "bench/support/insertchunks.h"
#include "bench/support/keptdata.h"
#include "benchdict_dict/benchdict.h"
#include "benchdict_dict/dictionary.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>

#include <array>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "../support/capi.h"

using benchdict::ANIMAL;

namespace {

constexpr int kRows = 1000000;
constexpr int kOwners = 5000;
// A range of 900 of the 9,000 days: about 100,000 animals.
constexpr int kFromDay = 70000;
constexpr int kToDay = 70899;
// The locator targets the C API side makes before its loop (each is used once
// in a run of up to as many repetitions).
constexpr int kTargets = 1 << 17;

QString benchFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-data"));
}

data::ConnectionSettings settingsFor(const QString &folder)
{
    data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    s.setOrganisation(1);
    s.dataFolder = folder;
    return s;
}

void fillRow(ANIMAL &a, int i)
{
    benchsupport::fillAnimalRow(a, i, kRows);
}

std::unique_ptr<data::Session> session;   // released before the application

// The session over the million-row file, built on first use.
data::Session &bigSession()
{
    if (session)
        return *session;
    const QString folder = benchFolder();
    const bool exists = QFile::exists(QDir(folder).filePath(QStringLiteral("DRVC_001.db")));
    session = std::make_unique<data::Session>(benchdict::dictionary(), settingsFor(folder));
    data::TableAccess &t = session->access<ANIMAL>();
    if (!t.open())
        qFatal("cannot open the benchmark table");
    if (!exists) {
        ANIMAL &a = session->record<ANIMAL>();
        if (!session->begin())
            qFatal("cannot start the fill");
        for (int i = 0; i < kRows; ++i) {
            t.clearBuffer();
            fillRow(a, i);
            if (!t.insert())
                qFatal("cannot fill the benchmark table");
        }
        if (!session->commit())
            qFatal("cannot commit the fill");
    }
    // The owners came later than the animals: a file made before has none yet.
    data::TableAccess &owners = session->access<benchdict::OWNER>();
    if (!owners.open())
        qFatal("cannot open the owners");
    if (!owners.first(benchdict::OWNER::Key::Po_Sifri)) {
        benchdict::OWNER &o = session->record<benchdict::OWNER>();
        if (!session->begin())
            qFatal("cannot start the owners' fill");
        for (int i = 0; i < kOwners; ++i) {
            owners.clearBuffer();
            o.SH_VLASNIKA = QString::number(i);
            o.IME = QStringLiteral("Vlasnik %1").arg(i);
            o.MESTO = QStringLiteral("Mesto %1").arg(i % 50);
            if (!owners.insert())
                qFatal("cannot fill the owners");
        }
        if (!session->commit())
            qFatal("cannot commit the owners' fill");
    }
    return *session;
}

QStringList columns()
{
    QStringList c;
    for (int i = 0; i < ANIMAL::def().fieldCount; ++i)
        c << QLatin1Char('"') + QString::fromUtf8(ANIMAL::def().fields[i].column) + QLatin1Char('"');
    return c;
}

void readAll(QSqlQuery &q, int columnCount, std::vector<QVariantList> &rows)
{
    rows.clear();
    while (q.next()) {
        QVariantList r;
        r.reserve(columnCount);
        for (int i = 0; i < columnCount; ++i)
            r << q.value(i);
        rows.push_back(std::move(r));
    }
    q.finish();
}

void BM_ViewFirstPage(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        data::View v(s, ANIMAL::def());
        v.orderByKey(ANIMAL::Key::Po_IDG);
        if (!v.first(50) || v.page().size() != 50)
            state.SkipWithError("first page failed");
        benchmark::DoNotOptimize(v.page().data());
    }
}

void BM_RawFirstPage(benchmark::State &state)
{
    data::Session &s = bigSession();
    QSqlQuery q = s.connection().query();
    q.prepare(QStringLiteral("SELECT %1 FROM \"ANIMAL\" ORDER BY \"IDG\" ASC LIMIT 50").arg(columns().join(QLatin1String(", "))));
    std::vector<QVariantList> rows;
    for (auto _ : state) {
        q.exec();
        readAll(q, ANIMAL::def().fieldCount, rows);
        if (rows.size() != 50)
            state.SkipWithError("raw page failed");
    }
}

void BM_CApiFirstPage(benchmark::State &state)
{
    data::Session &s = bigSession();
    benchsupport::CStatement q(benchsupport::sqliteHandle(s.connection()),
                               QStringLiteral("SELECT %1 FROM \"ANIMAL\" ORDER BY \"IDG\" ASC LIMIT 50")
                                   .arg(columns().join(QLatin1String(", "))));
    std::vector<benchsupport::CRow> rows;
    for (auto _ : state) {
        q.rows(state, rows);
        if (rows.size() != 50)
            state.SkipWithError("C API page failed");
    }
}

void BM_ViewLocate(benchmark::State &state)
{
    data::Session &s = bigSession();
    data::View v(s, ANIMAL::def());
    v.orderByKey(ANIMAL::Key::Po_IDG);
    int i = 0;
    for (auto _ : state) {
        const QString target = QStringLiteral("rs%1").arg((i++ * 7919) % kRows, 10, 10, QLatin1Char('0'));
        if (!v.locate({target}, 50))
            state.SkipWithError("locate failed");
        benchmark::DoNotOptimize(v.page().data());
    }
}

void BM_RawLocate(benchmark::State &state)
{
    data::Session &s = bigSession();
    QSqlQuery q = s.connection().query();
    q.prepare(QStringLiteral("SELECT %1 FROM \"ANIMAL\" WHERE \"IDG\" >= ? ORDER BY \"IDG\" ASC LIMIT 50")
                  .arg(columns().join(QLatin1String(", "))));
    std::vector<QVariantList> rows;
    int i = 0;
    for (auto _ : state) {
        q.bindValue(0, QStringLiteral("rs%1").arg((i++ * 7919) % kRows, 10, 10, QLatin1Char('0')));
        q.exec();
        readAll(q, ANIMAL::def().fieldCount, rows);
    }
}

void BM_CApiLocate(benchmark::State &state)
{
    data::Session &s = bigSession();
    benchsupport::CStatement q(benchsupport::sqliteHandle(s.connection()),
                               QStringLiteral("SELECT %1 FROM \"ANIMAL\" WHERE \"IDG\" >= ? ORDER BY \"IDG\" ASC LIMIT 50")
                                   .arg(columns().join(QLatin1String(", "))));
    std::vector<benchsupport::CRow> rows;
    // The view's targets, in the same order, made before the loop.
    static const std::vector<std::string> targets = [] {
        std::vector<std::string> t;
        for (int i = 0; i < kTargets; ++i)
            t.push_back(benchsupport::utf8(QStringLiteral("rs%1").arg((i * 7919) % kRows, 10, 10, QLatin1Char('0'))));
        return t;
    }();
    size_t i = 0;
    for (auto _ : state) {
        q.bind(0, targets[i++ % targets.size()]);
        q.rows(state, rows);
    }
}

// The view's count of a range with each animal's owner joined: the owner
// neither drops nor repeats an animal, so the count is the range's alone.
void BM_ViewJoinedCount(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        data::View v(s, ANIMAL::def());
        v.join(benchdict::OWNER::def(), data::View::Join::LeftOuter,
               {{ANIMAL::Field::SH_VLASNIKA, benchdict::OWNER::Field::SH_VLASNIKA}});
        v.setFilter(data::Condition::compare(0, ANIMAL::Field::DATUM, data::Condition::Op::GreaterOrEqual, kFromDay)
                    && data::Condition::compare(0, ANIMAL::Field::DATUM, data::Condition::Op::LessOrEqual, kToDay));
        v.orderByKey(ANIMAL::Key::Po_IDG);
        qint64 rows = 0;
        if (!v.count(&rows) || rows == 0)
            state.SkipWithError("count failed");
        benchmark::DoNotOptimize(rows);
    }
}

void BM_RawCount(benchmark::State &state)
{
    data::Session &s = bigSession();
    QSqlQuery q = s.connection().query();
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM \"ANIMAL\" WHERE \"DATUM\" >= ? AND \"DATUM\" <= ?"));
    for (auto _ : state) {
        q.addBindValue(kFromDay);
        q.addBindValue(kToDay);
        if (!q.exec() || !q.next() || q.value(0).toInt() == 0)
            state.SkipWithError("raw count failed");
        q.finish();
    }
}

// The inserts of a run (the benchmark's argument) go in chunks of this many
// rows, each made before it with the timing paused, so that a million rows
// hold no more memory than this many do; the first chunk is made once.
constexpr int kChunk = 100000;

// The raw sides' insert of a whole row.
QString insertSql()
{
    QStringList marks;
    for (int i = 0; i < ANIMAL::def().fieldCount; ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO \"ANIMAL\" (%1) VALUES (%2)")
        .arg(columns().join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
}

// The values of a row in column order, as the raw sides bind them.
template<class Bind> void bindRow(const ANIMAL &a, Bind bind)
{
    int c = 0;
    bind(c++, a.IDG);
    bind(c++, a.MATBR);
    bind(c++, a.SH_VLASNIKA);
    bind(c++, a.IME);
    bind(c++, a.TETOVIR_GR);
    bind(c++, a.HB);
    bind(c++, a.RASA);
    bind(c++, a.POL);
    bind(c++, a.DATUM);
    bind(c++, a.OTAC);
    bind(c++, a.MAJKA);
    bind(c++, a.STATUS);
    bind(c++, a.DATUM_IZL);
    bind(c++, a.TEZINA);
    bind(c++, a.MLEKO);
    bind(c++, int(a.LAKT));
    bind(c++, a.NAPOMENA);
    for (int o = 0; o < 8; ++o)
        bind(c++, int(a.OCENE[o]));
}

// A row of the C API side's insert as UTF-8 texts and plain numbers, made
// before its loop from the same record values the table manager's side fills.
struct CInsertRow
{
    std::array<std::string, 11> texts;        // IDG, SH_VLASNIKA, IME, TETOVIR_GR, HB, RASA, POL, OTAC, MAJKA, STATUS, NAPOMENA
    std::array<std::int64_t, 12> numbers;     // MATBR, DATUM, DATUM_IZL, LAKT, OCENE[8]
    double weight = 0, milk = 0;              // TEZINA, MLEKO
};

// Rows `from` to `from + count - 1` into `out` (written over).
void makeCRows(std::vector<CInsertRow> &out, int from, int count)
{
    out.resize(size_t(count));
    ANIMAL a;
    for (int i = 0; i < count; ++i) {
        fillRow(a, from + i);
        CInsertRow &r = out[size_t(i)];
        int t = 0;
        for (const QString *v : {&a.IDG, &a.SH_VLASNIKA, &a.IME, &a.TETOVIR_GR, &a.HB, &a.RASA, &a.POL, &a.OTAC,
                                 &a.MAJKA, &a.STATUS, &a.NAPOMENA})
            r.texts[size_t(t++)] = benchsupport::utf8(*v);
        r.numbers = {a.MATBR, a.DATUM, a.DATUM_IZL, a.LAKT, a.OCENE[0], a.OCENE[1], a.OCENE[2], a.OCENE[3],
                     a.OCENE[4], a.OCENE[5], a.OCENE[6], a.OCENE[7]};
        r.weight = a.TEZINA;
        r.milk = a.MLEKO;
    }
}

// The records the table manager's side inserts, made as the C API side's are:
// the loop only sets the record's fields from them.
void makeRecords(std::vector<ANIMAL> &out, int from, int count)
{
    out.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        fillRow(out[size_t(i)], from + i);
}

void BM_TableAccessInsert(benchmark::State &state)
{
    const int inserts = int(state.range(0));
    benchsupport::InsertChunks<ANIMAL> chunks(makeRecords, kChunk);
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        auto session = std::make_unique<data::Session>(benchdict::dictionary(), settingsFor(dir->path()));
        data::TableAccess &t = session->access<ANIMAL>();
        if (!t.open())
            state.SkipWithError("open failed");
        ANIMAL &a = session->record<ANIMAL>();
        state.ResumeTiming();
        if (!session->begin())
            state.SkipWithError("begin failed");
        chunks.run(state, inserts, [&](std::span<const ANIMAL> rows) {
            for (const ANIMAL &r : rows) {
                a = r;
                if (!t.insert())
                    state.SkipWithError("insert failed");
            }
        });
        if (!session->commit())
            state.SkipWithError("commit failed");
        state.PauseTiming();
        // The file and its folder go with the timing paused, on every side:
        // their removal is no part of the inserts.
        session.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * inserts);
}

void BM_RawInsert(benchmark::State &state)
{
    const int inserts = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        auto session = std::make_unique<data::Session>(benchdict::dictionary(), settingsFor(dir->path()));
        if (!session->access<ANIMAL>().open())   // the same table and indexes
            state.SkipWithError("open failed");
        ANIMAL a;
        QSqlQuery q = session->connection().query();
        q.prepare(insertSql());
        state.ResumeTiming();
        if (!session->connection().exec(QStringLiteral("BEGIN IMMEDIATE")))
            state.SkipWithError("begin failed");
        for (int i = 0; i < inserts; ++i) {
            fillRow(a, i);
            bindRow(a, [&q](int c, const auto &v) { q.bindValue(c, v); });
            if (!q.exec())
                state.SkipWithError("raw insert failed");
        }
        if (!session->connection().exec(QStringLiteral("COMMIT")))
            state.SkipWithError("commit failed");
        state.PauseTiming();
        q = QSqlQuery();
        session.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * inserts);
}

void BM_CApiInsert(benchmark::State &state)
{
    const int inserts = int(state.range(0));
    benchsupport::InsertChunks<CInsertRow> chunks(makeCRows, kChunk);
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        auto session = std::make_unique<data::Session>(benchdict::dictionary(), settingsFor(dir->path()));
        if (!session->access<ANIMAL>().open())   // the same table and indexes
            state.SkipWithError("open failed");
        sqlite3 *db = benchsupport::sqliteHandle(session->connection());
        const std::string sql = benchsupport::utf8(insertSql());
        state.ResumeTiming();
        // Prepared in the run, as the table manager's first insert of a
        // session prepares its own (and its transaction's statements).
        auto q = std::make_unique<benchsupport::CStatement>(db, sql);
        auto begin = std::make_unique<benchsupport::CStatement>(db, "BEGIN IMMEDIATE");
        auto commit = std::make_unique<benchsupport::CStatement>(db, "COMMIT");
        begin->run(state);
        chunks.run(state, inserts, [&](std::span<const CInsertRow> rows) {
            for (const CInsertRow &r : rows) {
                // In the columns' order, as bindRow binds them.
                q->bindAll(r.texts[0], r.numbers[0], r.texts[1], r.texts[2], r.texts[3], r.texts[4], r.texts[5],
                           r.texts[6], r.numbers[1], r.texts[7], r.texts[8], r.texts[9], r.numbers[2], r.weight, r.milk,
                           r.numbers[3], r.texts[10]);
                for (int o = 0; o < 8; ++o)
                    q->bind(17 + o, r.numbers[size_t(4 + o)]);
                if (!q->run(state))
                    break;
            }
        });
        commit->run(state);
        state.PauseTiming();
        // Every statement goes before the session: one left unfinalized keeps
        // the connection and its files open (Qt's driver cannot close it),
        // and files removed while open cost their removal nothing.
        q.reset();
        begin.reset();
        commit.reset();
        session.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * inserts);
}

// The inserts' sizes: a million once a repetition, the smaller ones thrice.
void insertSizes(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Arg(10000)->Arg(kChunk)->Iterations(3);
}

BENCHMARK(BM_RawFirstPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CApiFirstPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewFirstPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawLocate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CApiLocate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewLocate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewJoinedCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawInsert)->Apply(insertSizes);
BENCHMARK(BM_CApiInsert)->Apply(insertSizes);
BENCHMARK(BM_TableAccessInsert)->Apply(insertSizes);
BENCHMARK(BM_CApiInsert)->Unit(benchmark::kMillisecond)->Arg(kRows)->Iterations(1);
BENCHMARK(BM_TableAccessInsert)->Unit(benchmark::kMillisecond)->Arg(kRows)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session);
}
