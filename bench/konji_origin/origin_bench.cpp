// Rudiv's origin records against the raw engine on the same SQLite files:
// - BM_OriginFill / BM_RawOriginFill: "Upis podataka o poreklu" over 100,000
//   origin records and 100,000 horses (90,000 of them with a record, the
//   others new), each record's dam and sire records among them: the merge
//   and the 118 completions in one transaction, against the same statements
//   sent as plain queries in one transaction.
// - BM_KeyFetch / BM_RawKeyFetch: the registry's keys by name for the
//   100,000 horses and their origin records among 500,000 registry horses
//   (every fiftieth name carried twice there), against the same statements.
// Each run's work is rolled back outside the timing, so every run starts
// from the same rows. Target: within 1.5 times the raw side. The files are
// built once in the build folder (bench-data-konji-origin/).

#include "konji/origin/keyfetch.h"
#include "konji/origin/originfill.h"

#include "rudiv_dict/dictionary.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/KONJIGOO.h"
#include "rudiv_dict/tables/POREKLO.h"

#include "bench/support/keptdata.h"

#include "common/registry/registrykeys.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

constexpr int kHorses = 100000;
constexpr int kOrigins = 100000;
constexpr int kRegistry = 500000;

std::unique_ptr<data::Session> session;

QString sqlOf(const QString &sql)
{
    return data::Statement(*session, sql).sql();
}

// Origin record i ("Konj i") names its dam "Konj 2i+1" and its sire "Konj
// 2i+2" where they exist, with its own chip, year and place and the first
// ancestors filled in every third record; horse i is "Konj i" for the first
// 90,000 and "Novi i" for the rest, with the same parents. Registry horse k
// is "Konj k" (k below 100,000) or "Drugi k", every fiftieth name once more.
data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(rudiv::dictionary(), u"bench-data-konji-origin"_s, &fresh);
    benchsupport::openTables(*session, {&rudiv::KONJI::def(), &rudiv::POREKLO::def(), &rudiv::KONJIGOO::def()});
    if (fresh) {
        using benchsupport::numbers;
        using benchsupport::run;
        data::Transaction fill(*session);
        run(*session, numbers(kOrigins)
                          + u"INSERT INTO {POREKLO} (IME_GRLA, MIKROCIP, GODINA, MESTO, POL, M_IME, O_IME, MM_IME, "
                            "MO_IME, M_CIP, O_CIP) SELECT 'Konj ' || i, printf('941%012d', i), 1990 + i % 30, "
                            "'Mesto ' || (i % 500), CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END, "
                            "CASE WHEN 2 * i + 1 < TOTAL THEN 'Konj ' || (2 * i + 1) ELSE '' END, "
                            "CASE WHEN 2 * i + 2 < TOTAL THEN 'Konj ' || (2 * i + 2) ELSE '' END, "
                            "CASE WHEN i % 3 = 0 THEN 'Baba ' || i ELSE NULL END, "
                            "CASE WHEN i % 3 = 0 THEN 'Deda ' || i ELSE '' END, NULL, '' FROM n"_s.replace(
                                u"TOTAL"_s, QString::number(kOrigins)));
        run(*session, numbers(kHorses)
                          + u"INSERT INTO {KONJI} (MIKROCIP, IME_GRLA, POL, DATUM, ODGAJIVAC_MESTO, MAJKA_IME, OTAC_IME, "
                            "DEO, BROJ_GME, KLJUC) SELECT printf('688%012d', i), "
                            "CASE WHEN i < 90000 THEN 'Konj ' || i ELSE 'Novi ' || i END, "
                            "CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END, 70000 + i % 9000, 'Odgajivačko mesto ' || i, "
                            "'Konj ' || ((2 * i + 1) % TOTAL), 'Konj ' || ((2 * i + 2) % TOTAL), 'A', '' || i, "
                            "CASE WHEN i % 10 = 0 THEN i ELSE 0 END FROM n"_s.replace(u"TOTAL"_s,
                                                                                       QString::number(kOrigins)));
        run(*session, numbers(kRegistry)
                          + u"INSERT INTO {KONJIGOO} (GRLO, OTAC, MAJKA, POL, IME_GRLA, MIKROCIP, GODROD) "
                            "SELECT i + 1, i + 2, i + 3, i % 2, CASE WHEN i < HORSES THEN 'Konj ' || i "
                            "WHEN i < HORSES + HORSES / 50 THEN 'Konj ' || ((i - HORSES) * 50) ELSE 'Drugi ' || i END, "
                            "printf('941%012d', i), 2000 FROM n"_s.replace(u"HORSES"_s, QString::number(kHorses)));
        benchsupport::commitFill(fill);
        benchsupport::run(*session, u"ANALYZE"_s);
    }
    return *session;
}

// The statements the program sends, in its order: the merge, then the completions.
QStringList fillStatements()
{
    QStringList out = rudiv::originMergeSql(*session);
    for (const common::LinkStatement &s : rudiv::originCompletionStatements())
        out << common::linkSql(*session, s);
    return out;
}

QStringList keyStatements()
{
    const common::NameKeysDeclaration &d = rudiv::horseNameKeys();
    QStringList out;
    for (const common::NameKeysDeclaration::Table &t : d.tables)
        out << common::linkSql(*session, common::nameKeyStatement(d, t)) << common::nullKeysSql(t)
            << common::sharedNamesSql(*session, d, t);
    return out;
}

// Runs `work` in a transaction that is rolled back untimed.
template<class Work>
void undone(benchmark::State &state, Work &&work)
{
    data::Transaction t(*session);
    work();
    state.PauseTiming();
    (void)t.rollback();
    state.ResumeTiming();
}

void raw(benchmark::State &state, const QStringList &statements)
{
    QSqlQuery q = session->connection().query();
    bool ok = q.exec(u"BEGIN IMMEDIATE"_s);
    for (const QString &sql : statements) {
        ok = ok && q.exec(sqlOf(sql));
        while (q.next()) {
        }
        q.finish();
    }
    state.PauseTiming();
    ok = q.exec(u"ROLLBACK"_s) && ok;
    state.ResumeTiming();
    if (!ok)
        state.SkipWithError("raw statements failed");
}

void BM_OriginFill(benchmark::State &state)
{
    bigSession();
    for (auto _ : state)
        undone(state, [&] {
            QString failure;
            if (!rudiv::fillOrigins(*session, &failure))
                state.SkipWithError(qPrintable(failure));
        });
}

void BM_RawOriginFill(benchmark::State &state)
{
    bigSession();
    const QStringList statements = fillStatements();
    for (auto _ : state)
        raw(state, statements);
}

void BM_KeyFetch(benchmark::State &state)
{
    bigSession();
    for (auto _ : state)
        undone(state, [&] {
            QStringList shared;
            QString failure;
            if (!common::takeNameKeys(*session, rudiv::horseNameKeys(), &shared, &failure) || shared.isEmpty())
                state.SkipWithError("key fetch failed");
            state.counters["shared"] = double(shared.size());
        });
}

void BM_RawKeyFetch(benchmark::State &state)
{
    bigSession();
    const QStringList statements = keyStatements();
    for (auto _ : state)
        raw(state, statements);
}

BENCHMARK(BM_OriginFill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawOriginFill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KeyFetch)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawKeyFetch)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::runBenchmarks(argc, argv, session);
}
