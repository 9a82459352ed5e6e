// The recomputation of the closed lactations of a period for 50,000 cows
// (550,000 rows of events: a calving and ten test days each) against the raw
// engine on the same SQLite file: one ordered pass over the same test days and
// calvings, the same crediting, and the same rows written by one prepared
// UPDATE in a transaction. Target: within 2 times the raw run; within 1.3 times
// the strict C API side (BM_CApi): the engine's own statements, in its order,
// through the sqlite3 C API.
// The file is built once in the build folder (bench-data-lactations/).

#include "bench/support/keptdata.h"
#include "common/lactation/lactation.h"
#include "krave/lactations/closedbatches.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/milk.h"
#include "krave_dict/register.h"
#include "krave_dict/reproduction.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <iterator>
#include <string>
#include <vector>

#include "../support/capi.h"

namespace {

namespace lac = common::lactation;

constexpr int kCows = 50000;
constexpr qint32 kCalving = 80000;
constexpr qint32 kFrom = kCalving + 300;
constexpr qint32 kTo = kCalving + 400;

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(krave::dictionary(), QStringLiteral("bench-data-lactations"), &fresh);
    benchsupport::openTables(*session, {&krave::GRLA::def(), &krave::Promene::def(), &krave::ZLaktac::def()});
    if (fresh) {
        data::Connection &c = session->connection();
        const auto run = [&c](const QString &sql) {
            if (data::Result r = c.exec(sql); !r)
                qFatal("%s: %s", qPrintable(sql.left(60)), qPrintable(r.text()));
        };
        run(QStringLiteral("BEGIN IMMEDIATE"));
        const QString cows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < COWS) ")
                                 .replace(QStringLiteral("COWS"), QString::number(kCows - 1));
        run(cows + QStringLiteral("INSERT INTO GRLA (IDG, SH_VLASNIKA, RASA, DATUM, RBR, STATUS) "
                                     "SELECT printf('RS%010d', i), printf('%04d', i % 5000), 'HF', BIRTH, 1, 'Ž' FROM n")
                          .replace(QStringLiteral("BIRTH"), QString::number(kCalving - 1000)));
        run(cows + QStringLiteral("INSERT INTO PROMENE (RECID, IDG, DATUM_T, PARITET, DATUM_L) "
                                     "SELECT printf('C%010d', i), printf('RS%010d', i), CALVING, 1, 0 FROM n").replace(QStringLiteral("CALVING"), QString::number(kCalving)));
        run(cows + QStringLiteral(", d(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM d WHERE k < 10) "
                                     "INSERT INTO PROMENE (RECID, IDG, DATUM_L, RBR, JUTRO, VECE, MM, MMKOR, PROTEINI, STATUS_L, DATUM_T) "
                                     "SELECT printf('T%010d%02d', i, k), printf('RS%010d', i), CALVING + k * 32 + i % 7, 1, "
                                     "10 + (i + k) % 9, 9 + (i * k) % 7, 4.1, 4.1, 3.3, CASE WHEN k = 10 THEN 'Z' ELSE 'A' END, 0 "
                                     "FROM n, d").replace(QStringLiteral("CALVING"), QString::number(kCalving)));
        run(cows + QStringLiteral("INSERT INTO ZLAKTAC (IDG, RBR, DATUM, SH_VLASNIKA) "
                                     "SELECT printf('RS%010d', i), 1, CALVING + 320 + i % 7, printf('%04d', i % 5000) FROM n")
                          .replace(QStringLiteral("CALVING"), QString::number(kCalving)));
        run(QStringLiteral("COMMIT"));
    }
    return *session;
}

void BM_Recompute(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        const krave::RecomputeResult r = krave::recomputeClosedLactations(s, {kFrom, kTo, false});
        if (!r.result || r.recomputed != kCows)
            state.SkipWithError("recomputation failed");
    }
}

// The raw engine: one ordered pass, the engine's crediting, one prepared
// UPDATE, through Qt SQL.
void BM_Raw(benchmark::State &state)
{
    using A = benchsupport::QtAccess;
    data::Session &s = bigSession();
    for (auto _ : state) {
        QSqlQuery q = A::prepare(s.connection(), QStringLiteral("SELECT IDG, DATUM_L, RBR, JUTRO, PODNE, VECE, MM, MMKOR, PROTEINI, STATUS_L, DATUM_T, "
                                 "PARITET, DAT_OS FROM PROMENE WHERE (DATUM_L > 0 OR DATUM_T > 0) AND IDG IN "
                                 "(SELECT IDG FROM ZLAKTAC WHERE DATUM >= ? AND DATUM <= ?) ORDER BY IDG, DATUM_L, RECID"));
        q.addBindValue(kFrom);
        q.addBindValue(kTo);
        q.exec();
        QHash<QString, lac::LactationInput> inputs;
        while (q.next()) {
            lac::LactationInput &in = inputs[A::text(q, 0)];
            if (int(A::integer(q, 1)) > 0) {
                lac::TestDay t;
                t.date = int(A::integer(q, 1));
                t.number = int(A::integer(q, 2));
                t.morning = A::real(q, 3);
                t.noon = A::real(q, 4);
                t.evening = A::real(q, 5);
                t.fat = A::real(q, 6);
                t.fatCorrected = A::real(q, 7);
                t.protein = A::real(q, 8);
                t.status = A::text(q, 9);
                in.testDays.append(t);
            } else {
                in.calvings.append({int(A::integer(q, 10)), int(A::integer(q, 11)), int(A::integer(q, 12)), QString()});
            }
        }
        q.finish();
        (void)s.connection().exec(QStringLiteral("BEGIN IMMEDIATE"));
        QSqlQuery u = A::prepare(s.connection(), QStringLiteral("UPDATE ZLAKTAC SET DATUM_T = ?, DATUM_L = ?, BRDANA = ?, LIT = ?, MM = ?, KGMM = ?, "
                                 "PRO_PROC = ?, KGPRO = ?, TRAJANJE = ?, LIT_S = ?, MM_S = ?, KGMM_S = ?, PRO_PROC_S = ?, "
                                 "KGPRO_S = ? WHERE IDG = ? AND RBR = ?"));
        for (auto it = inputs.begin(); it != inputs.end(); ++it) {
            lac::LactationInput &in = it.value();
            in.number = 1;
            in.closingDate = lac::closingDay(in.testDays, 1, lac::ClosingChoice::Earliest)->date;
            const lac::ClosedLactation l = lac::compute(lac::Rule::Recompute, in).lactation;
            const QVariantList values{l.calvingDate, l.start, l.length, int(l.milk), l.fatPercent, int(l.fatKg),
                                      l.proteinPercent, int(l.proteinKg), l.duration, int(l.milkStd),
                                      l.fatPercentStd, int(l.fatKgStd), l.proteinPercentStd, int(l.proteinKgStd),
                                      it.key(), 1};
            for (const QVariant &v : values)
                u.addBindValue(v);
            u.exec();
        }
        (void)s.connection().exec(QStringLiteral("COMMIT"));
    }
}

// The strict C API side: the recomputation's statements in its order (the
// count, the period's rows in closing-date order, the histories' one ordered
// pass, the animals' birth dates and breeds, then one UPDATE a row in the rows'
// order with the write lock let go every second, as the engine lets it go),
// every value read into plain values, each column taken once. Its timed run
// is strictRecompute(), a count of instructions takes it alone
// (--toggle-collect='*strictRecompute*'). The figures it writes are the engine's, taken untimed from
// the rows an engine run stored; the crediting itself is the engine's work and
// is not repeated here.
constexpr const char *kSetColumns[] = {"RASA", "BIK_OS", "DATUM_O", "GOD_O", "MES_O", "DATUM_T", "GOD_T", "MES_T",
                                       "DATUM_L", "BRDANA", "LIT", "MM", "KGMM", "PRO_PROC", "KGPRO", "DATUM",
                                       "TRAJANJE", "LIT_S", "MM_S", "KGMM_S", "PRO_PROC_S", "KGPRO_S"};
constexpr int kClosingColumn = 15;   // DATUM among kSetColumns

std::string updateSql(bool keepDate)
{
    std::string sets;
    for (int c = 0; c < int(std::size(kSetColumns)); ++c) {
        if (keepDate && c == kClosingColumn)
            continue;
        sets += (sets.empty() ? "" : ", ") + std::string(kSetColumns[c]) + " = ?";
    }
    return "UPDATE ZLAKTAC SET " + sets + " WHERE IDG = ? AND RBR = ?";
}

struct StoredRow
{
    std::string animal;
    std::int64_t number = 0, date = 0, length = 0, duration = 0;
    double figures[6] = {};
};
struct EventRow
{
    std::string animal, status, sire;
    std::int64_t date = 0, number = 0, calved = 0, parity = 0, serviceDate = 0;
    double values[6] = {};
};
struct FactsRow
{
    std::string animal, breed;
    std::int64_t birth = 0;
};

// The strict side's statements, prepared before its timed loop, and the rows
// it reads into, kept from one run to the next.
struct StrictSide
{
    explicit StrictSide(sqlite3 *db)
        : count(db, "SELECT COUNT(*) FROM ZLAKTAC"),
          period(db, "SELECT IDG, RBR, DATUM, MM, MM_S, PRO_PROC, PRO_PROC_S, BRDANA, TRAJANJE, LIT, "
                     "LIT_S FROM ZLAKTAC WHERE DATUM >= ? AND DATUM <= ? ORDER BY DATUM, IDG"),
          histories(db, std::string("SELECT IDG, DATUM_L, RBR, JUTRO, PODNE, VECE, MM, MMKOR, PROTEINI, "
                                    "STATUS_L, DATUM_T, PARITET, DAT_OS, BIK_OS FROM PROMENE "
                                    "WHERE (DATUM_L > 0 OR DATUM_T > 0) AND (")
                            + kInPeriod + ") ORDER BY IDG, DATUM_L, RECID"),
          facts(db, std::string("SELECT IDG, DATUM, RASA FROM GRLA WHERE ") + kInPeriod),
          update(db, updateSql(false)), updateKeepingDate(db, updateSql(true)), begin(db, "BEGIN IMMEDIATE"),
          commit(db, "COMMIT")
    {
    }
    static constexpr const char *kInPeriod = "IDG IN (SELECT IDG FROM ZLAKTAC WHERE DATUM >= ? AND DATUM <= ?)";
    benchsupport::CStatement count, period, histories, facts, update, updateKeepingDate, begin, commit;
    std::vector<benchsupport::CRow> plan;   // the figures the engine writes, in its order
    std::vector<StoredRow> rows;
    std::vector<EventRow> events;
    std::vector<FactsRow> animals;
};

// A text column read with the column taken once (one take of the
// connection's lock, where sqlite3_column_text and sqlite3_column_bytes take
// it twice), as the project reads its columns.
std::string_view textOf(const benchsupport::CStatement &s, int c)
{
    sqlite3_value *v = sqlite3_column_value(s.get(), c);
    const auto *t = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return t ? std::string_view(t, size_t(sqlite3_value_bytes(v))) : std::string_view();
}

// One run of the strict side (a function of its own, so that a count of
// instructions can take the timed work alone).
[[gnu::noinline]] void strictRecompute(benchmark::State &state, StrictSide &c)
{
    benchmark::DoNotOptimize(c.count.scalar(state));
    c.rows.clear();
    c.period.bindAll(kFrom, kTo);
    while (c.period.step()) {
        StoredRow r{std::string(textOf(c.period, 0)), c.period.integer(1), c.period.integer(2), c.period.integer(7),
                    c.period.integer(8), {}};
        for (int col = 0; col < 4; ++col)
            r.figures[col] = c.period.real(3 + col);
        r.figures[4] = c.period.real(9);
        r.figures[5] = c.period.real(10);
        c.rows.push_back(std::move(r));
    }
    c.period.reset();
    c.events.clear();
    c.histories.bindAll(kFrom, kTo);
    while (c.histories.step()) {
        EventRow e{std::string(textOf(c.histories, 0)), std::string(textOf(c.histories, 9)),
                   std::string(textOf(c.histories, 13)),
                   c.histories.integer(1), c.histories.integer(2), c.histories.integer(10), c.histories.integer(11),
                   c.histories.integer(12), {}};
        for (int col = 0; col < 6; ++col)
            e.values[col] = c.histories.real(3 + col);
        c.events.push_back(std::move(e));
    }
    c.histories.reset();
    c.animals.clear();
    c.facts.bindAll(kFrom, kTo);
    while (c.facts.step())
        c.animals.push_back({std::string(textOf(c.facts, 0)), std::string(textOf(c.facts, 2)), c.facts.integer(1)});
    c.facts.reset();
    if (c.rows.size() != c.plan.size())
        qFatal("the period's rows are not the engine's");
    c.begin.run();
    auto held = std::chrono::steady_clock::now();
    for (size_t i = 0; i < c.rows.size(); ++i) {
        const benchsupport::CRow &p = c.plan[i];
        const bool keep = p[kClosingColumn] == benchsupport::CValue(c.rows[i].date);
        benchsupport::CStatement &u = keep ? c.updateKeepingDate : c.update;
        int at = 0;
        for (int col = 0; col < int(std::size(kSetColumns)); ++col)
            if (!keep || col != kClosingColumn)
                u.bind(at++, p[size_t(col)]);
        u.bind(at++, c.rows[i].animal);
        u.bind(at, c.rows[i].number);
        u.run();
        if (std::chrono::steady_clock::now() - held > std::chrono::milliseconds(1000)) {
            c.commit.run();
            c.begin.run();
            held = std::chrono::steady_clock::now();
        }
    }
    c.commit.run();
}

void BM_CApi(benchmark::State &state)
{
    data::Session &s = bigSession();
    sqlite3 *db = benchsupport::sqliteHandle(s.connection());
    StrictSide c(db);
    // The figures the engine writes, in its order: its run once, untimed, then its rows read back.
    if (const krave::RecomputeResult r = krave::recomputeClosedLactations(s, {kFrom, kTo, false}); !r.result)
        qFatal("the engine's run failed");
    {
        std::string columns;
        for (const char *col : kSetColumns)
            columns += std::string(columns.empty() ? "" : ", ") + col;
        benchsupport::CStatement read(db, "SELECT " + columns + ", IDG, RBR FROM ZLAKTAC WHERE DATUM >= ? AND DATUM <= ? "
                                          "ORDER BY DATUM, IDG");
        read.bindAll(kFrom, kTo);
        read.rows(state, c.plan);
    }
    for (auto _ : state)
        strictRecompute(state, c);
}

BENCHMARK(BM_Recompute)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CApi)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    session.reset();
    return 0;
}
