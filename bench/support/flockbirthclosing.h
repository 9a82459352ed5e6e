#pragma once
// A flock program's birth register numbered for a register year of one breed,
// 200,000 births among 400,000 of two breeds, 5,000 owners in 300 places,
// against the raw engine on the same SQLite file, for a program P that names
// its dictionary, its PJAG, VLASNICI, MESTA and Sluzbe, its register, the
// listed breed and the other one, the young's identifying columns in the fill,
// the counter's name, the data folder and a session:
// - close<P> / rawClose<P>: the breed's register numbered in register order
//   (the raw side: the highest number before the year and one set-based
//   UPDATE ... FROM a ROW_NUMBER() window, in one transaction, through Qt SQL);
// - strictClose<P>: the raw statements through the sqlite3 C API, prepared
//   before the timed loop, bound by position (bench/support/capi.h).
// Target: within 1.5 times the raw statements.

#include "bench/support/capi.h"
#include "bench/support/keptdata.h"
#include "families/flock/calvingregister/breedregister.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"

#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

namespace benchsupport::birthclosing {

inline constexpr int kBirths = 400000;
inline const qint32 kFrom = core::dayNumber(2023, 10, 1);
inline const qint32 kTo = core::dayNumber(2024, 9, 30);

template<class P>
data::Session &bigSession()
{
    std::unique_ptr<data::Session> &session = P::session;
    if (session)
        return *session;
    using namespace benchsupport;
    bool fresh = false;
    session = keptSession(P::dictionary(), P::folder(), &fresh);
    openTables(*session, {&P::PJAG::def(), &P::VLASNICI::def(), &P::MESTA::def(), &P::Sluzbe::def()});
    if (fresh) {
        data::Session &s = *session;
        data::Transaction fill(s);
        run(s, numbers(4) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE) SELECT i + 1 FROM n"));
        run(s, numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                             "SELECT printf('%05d', i), 'Mesto ' || i, 1 + i % 4 FROM n"));
        run(s, numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA) "
                                              "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300), "
                                              "'Ulica ' || i FROM n"));
        // Two breeds, alternating, over the register year; every hundredth a young of another organisation.
        const QString births =
            QStringLiteral("INSERT INTO {PJAG} (RECNO, SH_VLASNIKA, REGVLASNIK, TETOVIR, ACS, IDM, TETOVIR_M, TETOVIR_O,"
                           " DATUM, TIP, POL, GODREG, BROJ_REGISTRA, RASA, TEZINA, TEZINA30, TEZINAZ, MANA, KLASA)"
                           " SELECT printf('%015d', i), printf('%04d', i % 5000), printf('%04d', i % 5000),")
            + QLatin1String(P::young) + QStringLiteral(", ") + QString::number(kFrom)
            + QStringLiteral(" + (i / 2) % 366, 'J', 'Ž', 2024, 0, CASE WHEN i % 2 = 0 THEN '") + P::breed()
            + QStringLiteral("' ELSE '") + P::otherBreed()
            + QStringLiteral("' END, 4.5, 12.25, 20.0, CASE WHEN i % 100 = 0 THEN 'X' ELSE '' END, 'I' FROM n");
        run(s, numbers(kBirths) + births);
        commitFill(fill);
        run(s, QStringLiteral("ANALYZE"));
    }
    return *session;
}

template<class P>
QString sqlOf(const QString &sql)
{
    return data::Statement(bigSession<P>(), sql).sql();
}

template<class P>
void resetNumbers()
{
    benchsupport::run(bigSession<P>(), QStringLiteral("UPDATE {PJAG} SET BROJ_REGISTRA = 0 WHERE BROJ_REGISTRA <> 0"));
}

template<class P>
void close(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        resetNumbers<P>();
        state.ResumeTiming();
        const flock::birthregister::BreedClosing out = flock::birthregister::closeBreedRegister(
            bigSession<P>(), P::birthRegister(), {.breed = P::breed(), .from = kFrom, .to = kTo}, 0);
        if (!out.ok() || out.numbered < 190000)
            state.SkipWithError("closing failed");
        state.counters[P::counter] = out.numbered;
    }
}

// The raw side's statements: the highest number before the year, and the
// numbering of the year's births by one UPDATE ... FROM a ROW_NUMBER() window.
template<class P>
std::pair<QString, QString> rawStatements()
{
    const QString highest = sqlOf<P>(QStringLiteral(
        "SELECT MAX(BROJ_REGISTRA) FROM {PJAG} WHERE DATUM < :from AND GODREG = 2024 AND RASA = '") + P::breed()
        + QStringLiteral("' AND UPPER(COALESCE(MANA, '')) NOT LIKE 'X%'"));
    const QString number = sqlOf<P>(QStringLiteral(
        "UPDATE {PJAG} SET BROJ_REGISTRA = :base + r.RN FROM (SELECT RECNO AS RID, ROW_NUMBER() OVER (ORDER BY DATUM,"
        " COALESCE(REGVLASNIK, ''), COALESCE(TETOVIR_M, ''), RECNO) AS RN FROM {PJAG} WHERE RASA = '") + P::breed()
        + QStringLiteral("' AND DATUM >= :from AND DATUM <= :to AND COALESCE(BROJ_REGISTRA, 0) = 0"
        " AND UPPER(COALESCE(MANA, '')) NOT LIKE 'X%') r WHERE {PJAG}.RECNO = r.RID"));
    return {highest, number};
}

template<class P>
void rawClose(benchmark::State &state)
{
    const auto [highest, number] = rawStatements<P>();
    for (auto _ : state) {
        state.PauseTiming();
        resetNumbers<P>();
        state.ResumeTiming();
        QSqlQuery q = bigSession<P>().connection().query();
        bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        ok = ok && q.prepare(highest);
        q.bindValue(QStringLiteral(":from"), kFrom);
        ok = ok && q.exec() && q.next();
        const int base = q.value(0).toInt();
        q.finish();
        ok = ok && q.prepare(number);
        q.bindValue(QStringLiteral(":base"), base);
        q.bindValue(QStringLiteral(":from"), kFrom);
        q.bindValue(QStringLiteral(":to"), kTo);
        ok = ok && q.exec();
        const int numbered = q.numRowsAffected();
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        if (!ok || numbered < 190000)
            state.SkipWithError("raw closing failed");
        state.counters[P::counter] = numbered;
    }
}

// The raw statements, each named value a position of its own in the order it
// first appears (SQLite numbers a repeated name once).
template<class P>
void strictClose(benchmark::State &state)
{
    const auto [highest, number] = rawStatements<P>();
    sqlite3 *db = sqliteHandle(bigSession<P>().connection());
    CStatement begin(db, "BEGIN IMMEDIATE"), commit(db, "COMMIT");
    CStatement top(db, highest), renumber(db, number);
    for (auto _ : state) {
        state.PauseTiming();
        resetNumbers<P>();
        state.ResumeTiming();
        begin.run();
        top.bind(0, std::int64_t(kFrom));
        const std::int64_t base = top.scalar(state);
        renumber.bindAll(base, std::int64_t(kFrom), std::int64_t(kTo));
        renumber.run();
        const int numbered = sqlite3_changes(db);
        commit.run();
        if (numbered < 190000)
            state.SkipWithError("strict closing failed");
        state.counters[P::counter] = numbered;
    }
}

// The program's run: the file made before the first measure, the session let
// go at the end.
template<class P>
int runBenchmarks(int argc, char **argv)
{
    ui::AppState state;
    if (!listingOnly(argc, argv))
        bigSession<P>();
    return benchsupport::runBenchmarks(argc, argv, P::session);
}

} // namespace benchsupport::birthclosing
