#pragma once
// What every program's finance benchmark shares, over the file its own fill
// makes: the order and its slips, the raw side's slips loop and the balances'
// three raw statements. A program's header (flockfinance.h, cattlefinance.h)
// names its tables, its fill, the raw statements that differ and its
// balances; P names the dictionary, the data folder, its tables (Owners,
// Places, Animals, Slips, Postings) and a session.

#include "bench/support/keptdata.h"
#include "common/finance/slips.h"
#include "platform/data/connection.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

namespace benchsupport::finance {

inline constexpr int kOwners = 20000;
inline constexpr int kLines = 2000000;
inline constexpr qint32 kFrom = 44927;   // 1 January 2023
inline constexpr qint32 kTo = 45291;     // 31 December 2023
inline const common::SlipRecipient kRecipient{QStringLiteral("Savez"), QStringLiteral("Trg 1"), QStringLiteral("Novi Sad")};

// What a program's file holds beside the shared rows: the tables' stored
// names' prefix, the printf picture of an owner code ("%04X", "%05d"), the
// owners' columns and values besides the shared ones (each after ", "), and
// the animals' INSERT ... SELECT over n(i) with their count.
struct FinanceFill
{
    QString prefix;
    QString codePicture;
    QString ownerColumns;
    QString ownerValues;
    int animalCount = 0;
    QString animals;
};

// Fills a new file in one transaction: 300 places, kOwners owners (every
// fiftieth inactive), the program's animals and kLines posting lines around
// the period, some of them of owners that do not exist.
inline void fillFinance(data::Connection &c, const FinanceFill &f)
{
    const QString &t = f.prefix;
    const auto run = [&c](const QString &sql) {
        if (const data::Result r = c.exec(sql); !r)
            qFatal("cannot fill the benchmark tables: %s\n%s", qPrintable(r.text()), qPrintable(sql));
    };
    const auto numbers = [](int count) {
        return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count - 1);
    };
    run(QStringLiteral("BEGIN IMMEDIATE"));
    run(numbers(300) + QStringLiteral("INSERT INTO ") + t + QStringLiteral("MESTA (SH_MESTA, NAZIV, PTT) "
                                      "SELECT printf('%05d', i), 'Mesto ' || i, printf('%05d', 21000 + i) FROM n"));
    run(numbers(kOwners) + QStringLiteral("INSERT INTO ") + t + QStringLiteral("VLASNICI (SH_VLASNIKA, IME, ADRESA, SH_MESTA, BROJUGOVORA, NEAKTIVAN")
        + f.ownerColumns + QStringLiteral(") SELECT printf('") + f.codePicture
        + QStringLiteral("', i), 'vlasnik ' || i, 'Ulica ' || i, printf('%05d', i % 300), "
                         "'U-' || i, CASE WHEN i % 50 = 0 THEN 1 ELSE 0 END") + f.ownerValues + QStringLiteral(" FROM n"));
    run(numbers(f.animalCount) + f.animals);
    // %1 and %2 are the lowest place markers of the whole text: the pictures' "%0..." read as higher ones.
    const QString postings = QStringLiteral("SELECT 'N' || (i % 97), %1 + (i % 400), 'stavka', printf('") + f.codePicture
                             + QStringLiteral("', i % %2), "
                                              "CASE WHEN i % 3 = 0 THEN 0 ELSE (i % 1000) / 4.0 END, "
                                              "CASE WHEN i % 3 = 0 THEN (i % 700) / 4.0 ELSE 0 END, 0, printf('%09d', i) FROM n");
    run(numbers(kLines) + QStringLiteral("INSERT INTO ") + t
        + QStringLiteral("FPROMENE (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) ")
        + postings.arg(kFrom - 20).arg(kOwners + 10));
    run(QStringLiteral("COMMIT"));
}

// The program's session over P::folder(), its tables opened; `fill` fills a
// new file.
template<class P>
data::Session &financeSession(void (*fill)(data::Connection &))
{
    std::unique_ptr<data::Session> &session = P::session;
    if (session)
        return *session;
    bool fresh = false;
    session = keptSession(P::dictionary(), P::folder(), &fresh);
    openTables(*session, {&P::Owners::def(), &P::Places::def(), &P::Animals::def(), &P::Slips::def(), &P::Postings::def()});
    if (fresh)
        fill(session->connection());
    return *session;
}

inline common::SlipOrder benchOrder()
{
    common::SlipOrder o;
    o.number = 1;
    o.day = kFrom;
    o.period = QStringLiteral("2023");
    o.price = 1500;
    o.account = QStringLiteral("160-1234-60");
    o.purpose1 = QStringLiteral("Selekcija");
    o.code = QStringLiteral("189");
    o.currency = QStringLiteral("RSD");
    o.model = QStringLiteral("97");
    o.chargeYoung = true;
    return o;
}

// The slip engine's run of the order.
inline void runSlips(benchmark::State &state, data::Session &s, const common::FinanceProfile &profile)
{
    common::SlipEngine engine(s, profile);
    int made = 0;
    for (auto _ : state)
        if (!engine.createSlips(benchOrder(), kRecipient, &made) || made == 0)
            state.SkipWithError("slips failed");
    state.counters["slips"] = made;
}

// What the raw slips of a program read and write: the slips' table, the
// count of each owner's animals (owner, grown, young), the owners to charge,
// and the slip's count text with the two counts as %1 and %2 (%1 alone for a
// program that charges no young animals).
struct RawSlipStatements
{
    QString slips;
    QString heads;
    QString owners;
    QString countText;
};

// The raw side of the slips: the order's slips deleted, one grouped count,
// one read of the owners and a prepared insert per slip, in one transaction.
inline void runRawSlips(benchmark::State &state, data::Connection &c, const RawSlipStatements &sql)
{
    const bool young = sql.countText.contains(QLatin1String("%2"));
    int made = 0;
    for (auto _ : state) {
        made = 0;
        (void)c.exec(QStringLiteral("BEGIN IMMEDIATE"));
        QSqlQuery del = c.query();
        del.exec(QStringLiteral("DELETE FROM ") + sql.slips + QStringLiteral(" WHERE BROJ = 1"));
        QSqlQuery heads = c.query();
        heads.exec(sql.heads);
        QHash<QString, QPair<int, int>> counts;
        while (heads.next())
            counts.insert(heads.value(0).toString(), {heads.value(1).toInt(), heads.value(2).toInt()});
        QSqlQuery owners = c.query();
        owners.exec(sql.owners);
        QSqlQuery insert = c.query();
        insert.prepare(QStringLiteral("INSERT INTO ") + sql.slips + QStringLiteral(" (BROJ, UPL1, UPL2, UPL3, SVRH1, SVRH2, SVRH3, PRIM1, PRIM2, PRIM3, SH, "
                                      "VAL, IZNOS, RACUN, MODEL, POZIV, VLASNIK, SH_VLASNIKA, SH_MESTA, MESTO, BRGRLA, BRJUNICA, CENA, "
                                      "RBR) VALUES (1, ?, ?, ?, 'Selekcija', ?, ?, 'Savez', 'Trg 1', 'Novi Sad', '189', 'RSD', ?, "
                                      "'160-1234-60', '97', ?, ?, ?, ?, ?, ?, ?, 1500, ?)"));
        while (owners.next()) {
            const QString code = owners.value(0).toString();
            const QPair<int, int> n = counts.value(code);
            if (n.first + n.second == 0)
                continue;
            ++made;
            const QVariantList values{owners.value(1), owners.value(2), owners.value(5).toString() + u' ' + owners.value(6).toString(),
                                      QStringLiteral("po ugovoru br. ") + owners.value(4).toString(),
                                      young ? sql.countText.arg(n.first, 4).arg(n.second, 4) : sql.countText.arg(n.first, 4),
                                      1500.0 * (n.first + n.second), QStringLiteral("00001/") + code, owners.value(1), code,
                                      owners.value(3), owners.value(6), n.first, n.second, made};
            for (int i = 0; i < values.size(); ++i)
                insert.bindValue(i, values[i]);
            if (!insert.exec())
                state.SkipWithError("raw insert failed");
        }
        (void)c.exec(QStringLiteral("COMMIT"));
    }
    state.counters["slips"] = made;
}

// The balances' three statements raw, over the postings and owners of the
// tables named with `prefix`.
inline void runRawBalances(benchmark::State &state, data::Connection &c, const QString &prefix)
{
    const QString &t = prefix;
    for (auto _ : state) {
        state.PauseTiming();
        (void)c.exec(QStringLiteral("DROP TABLE IF EXISTS temp.raw_fstanja"));
        (void)c.exec(QStringLiteral("CREATE TEMP TABLE raw_fstanja (SH_VLASNIKA TEXT COLLATE HB_SR PRIMARY KEY, IME TEXT, "
                                    "DUGUJE REAL, POTRAZUJE REAL, SALDO REAL, LET_FLAG INTEGER, PROCENAT REAL)"));
        state.ResumeTiming();
        QSqlQuery a = c.query();
        a.prepare(QStringLiteral("INSERT INTO raw_fstanja SELECT p.SH_VLASNIKA, v.IME, SUM(p.DUGUJE), SUM(p.POTRAZUJE), 0, 0, 0 "
                                 "FROM ") + t + QStringLiteral("FPROMENE p JOIN ") + t + QStringLiteral("VLASNICI v ON v.SH_VLASNIKA = p.SH_VLASNIKA "
                                 "WHERE p.DATUM >= ? AND p.DATUM <= ? GROUP BY p.SH_VLASNIKA, v.IME"));
        a.bindValue(0, kFrom);
        a.bindValue(1, kTo);
        if (!a.exec())
            state.SkipWithError("raw #A failed");
        QSqlQuery b = c.query();
        b.exec(QStringLiteral("UPDATE raw_fstanja SET SALDO = DUGUJE - POTRAZUJE"));
        QSqlQuery d = c.query();
        d.exec(QStringLiteral("UPDATE raw_fstanja SET PROCENAT = POTRAZUJE / DUGUJE WHERE DUGUJE <> 0"));
    }
}

using Benchmark = void (*)(benchmark::State &);

// The program's run: its four benchmarks registered under their names (three
// iterations each, in milliseconds) and run, the session let go at the end.
template<class P>
int runFinance(int argc, char **argv, Benchmark slips, Benchmark rawSlips, Benchmark balances, Benchmark rawBalances)
{
    const std::pair<const char *, Benchmark> all[] = {
        {"BM_Slips", slips}, {"BM_RawSlips", rawSlips}, {"BM_Balances", balances}, {"BM_RawBalances", rawBalances}};
    for (const auto &[name, run] : all)
        benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    P::session.reset();
    return 0;
}

// A kind of program's (the flock's, the cattle's) four finance benchmarks for
// the program P. K names its file's fill (fill<P>), its raw slips' statements
// (rawSlipStatements<P>()), its balances' fill (fillBalances<P>(s)) and the
// statement that empties the balances' work table (clearBalances()).
template<class K, class P>
struct KindBenchmarks
{
    static data::Session &session() { return financeSession<P>(&K::template fill<P>); }

    static void slips(benchmark::State &state) { runSlips(state, session(), P::profile()); }

    static void rawSlips(benchmark::State &state)
    {
        runRawSlips(state, session().connection(), K::template rawSlipStatements<P>());
    }

    static void balances(benchmark::State &state)
    {
        data::Session &s = session();
        for (auto _ : state) {
            if (!K::template fillBalances<P>(s).isEmpty())
                state.SkipWithError("balances failed");
            state.PauseTiming();
            (void)data::exec(s, K::clearBalances());
            state.ResumeTiming();
        }
    }

    static void rawBalances(benchmark::State &state) { runRawBalances(state, session().connection(), P::prefix()); }

    // BM_Slips, BM_RawSlips, BM_Balances and BM_RawBalances, run.
    static int run(int argc, char **argv) { return runFinance<P>(argc, argv, &slips, &rawSlips, &balances, &rawBalances); }
};

} // namespace benchsupport::finance
