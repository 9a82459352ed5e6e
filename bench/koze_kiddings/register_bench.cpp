// Koze's kidding register numbered and tattooed for a register year of one
// breed, 200,000 kids among 400,000 of two breeds, 5,000 owners, against the
// raw engine on the same SQLite file:
// - BM_Close / BM_RawClose: the numbering of the breed's year (the highest
//   number before the period, then one set-based UPDATE, in one transaction);
// - BM_Tattoo / BM_RawTattoo: the breed's kids given consecutive five-digit
//   tattoos in register order (the raw side: one set-based UPDATE in one
//   transaction).
// Target: each within 1.5 times the raw statements.

#include "bench/support/keptdata.h"
#include "common/birthregister/breedregister.h"
#include "koze/kidding-register/closedregister.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"

#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kKids = 400000;
std::unique_ptr<data::Session> session;
const qint32 kFrom = core::dayNumber(2023, 10, 1);
const qint32 kTo = core::dayNumber(2024, 9, 30);

data::Session &bigSession()
{
    if (session)
        return *session;
    using namespace benchsupport;
    bool fresh = false;
    session = keptSession(koze::dictionary(), QStringLiteral("bench-data-koze-closing"), &fresh);
    openTables(*session, {&koze::PJAG::def(), &koze::VLASNICI::def(), &koze::MESTA::def(), &koze::Sluzbe::def()});
    if (fresh) {
        data::Session &s = *session;
        data::Transaction fill(s);
        run(s, numbers(4) + QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE) SELECT i + 1 FROM n"));
        run(s, numbers(300) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                             "SELECT printf('%05d', i), 'Mesto ' || i, 1 + i % 4 FROM n"));
        run(s, numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA) "
                                              "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300), "
                                              "'Ulica ' || i FROM n"));
        // Two breeds, alternating, over the register year; every hundredth a kid of another organisation.
        const QString kids =
            QStringLiteral("INSERT INTO {PJAG} (RECNO, SH_VLASNIKA, REGVLASNIK, TETOVIR, ACS, IDM, TETOVIR_M, TETOVIR_O,"
                           " DATUM, TIP, POL, GODREG, BROJ_REGISTRA, RASA, TEZINA, TEZINA30, TEZINAZ, MANA, KLASA)"
                           " SELECT printf('%015d', i), printf('%04d', i % 5000), printf('%04d', i % 5000),"
                           " '', printf('RK%010d', i), printf('RD%010d', i % 100000),"
                           " printf('D%08d', i % 100000), 'B1', ")
            + QString::number(kFrom)
            + QStringLiteral(" + (i / 2) % 366, 'J', 'Ž', 2024, 0,"
                             " CASE WHEN i % 2 = 0 THEN 'SANSKA' ELSE 'ALPINA' END, 4.5, 12.25, 20.0,"
                             " CASE WHEN i % 100 = 0 THEN 'X' ELSE '' END, 'I' FROM n");
        run(s, numbers(kKids) + kids);
        commitFill(fill);
        run(s, QStringLiteral("ANALYZE"));
    }
    return *session;
}

QString sqlOf(const QString &sql)
{
    return data::Statement(bigSession(), sql).sql();
}

void resetNumbers()
{
    benchsupport::run(bigSession(), QStringLiteral("UPDATE {PJAG} SET BROJ_REGISTRA = 0 WHERE BROJ_REGISTRA <> 0"));
}

void BM_Close(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        resetNumbers();
        state.ResumeTiming();
        const common::birthregister::BreedClosing out = common::birthregister::closeBreedRegister(
            bigSession(), koze::kiddingRegister(), {.breed = QStringLiteral("SANSKA"), .from = kFrom, .to = kTo}, 0);
        if (!out.ok() || out.numbered < 190000)
            state.SkipWithError("closing failed");
        state.counters["kids"] = out.numbered;
    }
}

void BM_RawClose(benchmark::State &state)
{
    const QString highest = sqlOf(QStringLiteral(
        "SELECT MAX(BROJ_REGISTRA) FROM {PJAG} WHERE DATUM < :from AND GODREG = 2024 AND RASA = 'SANSKA'"
        " AND UPPER(COALESCE(MANA, '')) NOT LIKE 'X%'"));
    const QString number = sqlOf(QStringLiteral(
        "UPDATE {PJAG} SET BROJ_REGISTRA = :base + r.RN FROM (SELECT RECNO AS RID, ROW_NUMBER() OVER (ORDER BY DATUM,"
        " COALESCE(REGVLASNIK, ''), COALESCE(TETOVIR_M, ''), RECNO) AS RN FROM {PJAG} WHERE RASA = 'SANSKA'"
        " AND DATUM >= :from AND DATUM <= :to AND COALESCE(BROJ_REGISTRA, 0) = 0"
        " AND UPPER(COALESCE(MANA, '')) NOT LIKE 'X%') r WHERE {PJAG}.RECNO = r.RID"));
    for (auto _ : state) {
        state.PauseTiming();
        resetNumbers();
        state.ResumeTiming();
        QSqlQuery q = bigSession().connection().query();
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
        state.counters["kids"] = numbered;
    }
}

void resetTattoos()
{
    benchsupport::run(bigSession(), QStringLiteral("UPDATE {PJAG} SET TETOVIR = '' WHERE TETOVIR <> ''"));
}

void BM_Tattoo(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        resetTattoos();
        state.ResumeTiming();
        const common::birthregister::FlockTattooOutcome out = common::birthregister::assignFlockTattoos(
            bigSession(), koze::kiddingRegister(),
            {.period = {.breed = QStringLiteral("SANSKA"), .from = kFrom, .to = kTo}, .first = 1, .format = {},
             .alsoNumbered = true});
        if (!out.result || out.given < 190000)
            state.SkipWithError("tattooing failed");
        state.counters["kids"] = out.given;
    }
}

void BM_RawTattoo(benchmark::State &state)
{
    const QString tattoo = sqlOf(QStringLiteral(
        "UPDATE {PJAG} SET TETOVIR = printf('%05d', r.RN) FROM (SELECT RECNO AS RID, ROW_NUMBER() OVER (ORDER BY DATUM,"
        " GODREG, BROJ_REGISTRA, RECNO) AS RN FROM {PJAG} WHERE RASA = 'SANSKA' AND DATUM >= :from AND DATUM <= :to"
        " AND COALESCE(TETOVIR, '') = '' AND (COALESCE(MANA, '') = '' OR MANA LIKE '+%')) r"
        " WHERE {PJAG}.RECNO = r.RID"));
    for (auto _ : state) {
        state.PauseTiming();
        resetTattoos();
        state.ResumeTiming();
        QSqlQuery q = bigSession().connection().query();
        bool ok = q.exec(QStringLiteral("BEGIN IMMEDIATE")) && q.prepare(tattoo);
        q.bindValue(QStringLiteral(":from"), kFrom);
        q.bindValue(QStringLiteral(":to"), kTo);
        ok = ok && q.exec();
        const int given = q.numRowsAffected();
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        if (!ok || given < 190000)
            state.SkipWithError("raw tattooing failed");
        state.counters["kids"] = given;
    }
}

BENCHMARK(BM_Close)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawClose)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Tattoo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawTattoo)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    bigSession();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();
    return 0;
}
