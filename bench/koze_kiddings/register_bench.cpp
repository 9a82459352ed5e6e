// Koze's kidding register numbered and tattooed for a register year of one
// breed, 200,000 kids among 400,000 of two breeds, 5,000 owners, against the
// raw engine on the same SQLite file:
// - BM_Close / BM_RawClose: the numbering of the breed's year (the highest
//   number before the period, then one set-based UPDATE, in one transaction);
// - BM_Tattoo / BM_RawTattoo: the breed's kids given consecutive five-digit
//   tattoos in register order (the raw side: one set-based UPDATE in one
//   transaction).
// Target: each within 1.5 times the raw statements.

#include "bench/support/flockbirthclosing.h"
#include "bench/support/keptdata.h"
#include "families/flock/calvingregister/breedregister.h"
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

struct Kids
{
    using PJAG = koze::PJAG;
    using VLASNICI = koze::VLASNICI;
    using MESTA = koze::MESTA;
    using Sluzbe = koze::Sluzbe;
    // The young's tattoo, its and its dam's identifiers, the dam's tattoo and the kind of birth.
    static constexpr const char *young =
        "'', printf('RK%010d', i), printf('RD%010d', i % 100000), printf('D%08d', i % 100000), 'B1'";
    static constexpr const char *counter = "kids";
    static QString breed() { return QStringLiteral("SANSKA"); }
    static QString otherBreed() { return QStringLiteral("ALPINA"); }
    static const data::Dictionary &dictionary() { return koze::dictionary(); }
    static const flock::birthregister::BreedRegister &birthRegister() { return koze::kiddingRegister(); }
    static QString folder() { return QStringLiteral("bench-data-koze-closing"); }
    static inline std::unique_ptr<data::Session> session;
};

namespace closing = benchsupport::birthclosing;
using closing::kFrom;
using closing::kTo;

data::Session &bigSession()
{
    return closing::bigSession<Kids>();
}

QString sqlOf(const QString &sql)
{
    return closing::sqlOf<Kids>(sql);
}

void BM_Close(benchmark::State &state) { closing::close<Kids>(state); }
void BM_RawClose(benchmark::State &state) { closing::rawClose<Kids>(state); }
void BM_CApiClose(benchmark::State &state) { closing::strictClose<Kids>(state); }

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
        const flock::birthregister::FlockTattooOutcome out = flock::birthregister::assignFlockTattoos(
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
BENCHMARK(BM_CApiClose)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Tattoo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawTattoo)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return closing::runBenchmarks<Kids>(argc, argv);
}
