// Svinje's request for the registration of sows, filled over 500,000 pigs of
// 5,000 owners and 2,000,000 litters (candidates: no herd-book or register
// number, not culled, an active owner of the request's office, not left out,
// a litter in the period), against the same statements sent raw:
// - BM_Fill / BM_RawFill: the lines, the owner lines and the head's counters
//   in one transaction; the raw side sends the lines' INSERT ... SELECT, the
//   owner lines' INSERT ... SELECT and the head's UPDATE in one transaction.
// Target: within 1.5 times the raw statements. The request is emptied
// between runs, untimed. The file is built once in the build folder
// (bench-data-svinje-registration/).

#include "svinje/registration/requests.h"
#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"
#include "svinje_dict/tables/ZAHTEVHBSZ.h"
#include "svinje_dict/tables/ZAHTEVHBVZ.h"
#include "svinje_dict/tables/ZAHTEVHBZ.h"
#include "common/requests/requestlines.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"

#include "bench/support/keptdata.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;
using benchsupport::numbers;

constexpr int kPigs = 500000;
constexpr int kLitters = 2000000;
const qint32 kFrom = core::dayNumber(2024, 1, 1);
const qint32 kTo = core::dayNumber(2024, 12, 31);
constexpr qint32 kNumber = 1;
constexpr int kService = 1;

std::unique_ptr<data::Session> session;

void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(svinje::dictionary(), u"bench-data-svinje-registration"_s, &fresh);
    benchsupport::openTables(*session, {&svinje::SVINJE::def(), &svinje::VLASNICI::def(), &svinje::MESTA::def(),
                                        &svinje::SPRAS::def(), &svinje::ZAHTEVHBZ::def(), &svinje::ZAHTEVHBVZ::def(),
                                        &svinje::ZAHTEVHBSZ::def()});
    if (fresh) {
        data::Transaction tx(*session);
        run(numbers(10) + u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) SELECT 'P' || i, 'Mesto ' || i, 1 + i % 2 FROM n"_s);
        run(numbers(5000) + u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SIFRA, SH_MESTA, NEAKTIVAN) "
                            "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('O%04d', i), 'P' || (i % 10), "
                            "CASE WHEN i % 50 = 0 THEN 1 ELSE 0 END FROM n"_s);
        // Four sows in five; a number, a culling or an exclusion now and then.
        run(numbers(kPigs) + u"INSERT INTO {SVINJE} (SH_VLASNIKA, SH_ODG, ID, TETOVIR, RASA, POL, HB, RB, STATUS, IZBACI) "
                             "SELECT printf('%04d', i % 5000), printf('O%04d', i % 5000), printf('RSA%09d', i), "
                             "CAST(i / 5000 AS TEXT), 'VJ', CASE WHEN i % 5 = 0 THEN 'M' ELSE 'Z' END, "
                             "CASE WHEN i % 7 = 0 THEN 'HB' || i ELSE '' END, CASE WHEN i % 11 = 0 THEN 'RB' || i ELSE '' END, "
                             "CASE WHEN i % 97 = 0 THEN 'I' ELSE '' END, CASE WHEN i % 89 = 0 THEN 1 ELSE 0 END FROM n"_s);
        // Four litters a pig over four years, the third in 2024 for every other pig.
        run(numbers(kLitters) + u"INSERT INTO {SPRAS} (SH_VLAM, TETOVIRM, DATUM, RECNO, LEGLO) "
                                "SELECT printf('%04d', (i / 4) % 5000), CAST((i / 4) / 5000 AS TEXT), "
                                "%1 + (i % 4) * 365 + (i / 4) % 300 - CASE WHEN (i / 4) % 2 = 0 THEN 0 ELSE 400 END, "
                                "CAST(i AS TEXT), 1 + i % 4 FROM n"_s.arg(core::dayNumber(2022, 1, 1)));
        benchsupport::commitFill(tx);
    }
    return *session;
}

void reset()
{
    run(u"DELETE FROM {ZAHTEVHBSZ}"_s);
    run(u"DELETE FROM {ZAHTEVHBVZ}"_s);
    run(u"DELETE FROM {ZAHTEVHBZ}"_s);
    run(u"INSERT INTO {ZAHTEVHBZ} (BROJ, DATUM, SH_SLUZBE, SAMOPRVOPRASKINJE, ODDATUMA, DODATUMA) VALUES (%1, %2, %3, 1, %2, %4)"_s
            .arg(kNumber)
            .arg(kFrom)
            .arg(kService)
            .arg(kTo));
}

void BM_Fill(benchmark::State &state)
{
    data::Session &s = bigSession();
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        state.ResumeTiming();
        const common::requests::StepResult r =
            svinje::fillRequest(s, svinje::RequestSex::Female, {kNumber, kService, true, kFrom, kTo});
        if (!r.ok())
            state.SkipWithError(qPrintable(r.message()));
        rows = r.rows;
    }
    state.counters["lines"] = rows;
}

void BM_RawFill(benchmark::State &state)
{
    data::Session &s = bigSession();
    const common::requests::RequestProfile profile = svinje::requestProfile(s.dialect(), svinje::RequestSex::Female);
    common::requests::Selection selection;
    selection.service = kService;
    selection.from = kFrom;
    selection.to = kTo;
    const QStringList sql{
        data::Statement(s, common::requests::fillStatement(s, profile, selection)).sql(),
        data::Statement(s, u"INSERT INTO {ZAHTEVHBVZ} (BROJ, SH_VLASNIKA, SH_ODG, UKGRLA, GOTOV) SELECT l.BROJ, "
                           "l.SH_VLASNIKA, MIN(l.SH_ODG), COUNT(*), 0 FROM {ZAHTEVHBSZ} l WHERE l.BROJ = :broj "
                           "GROUP BY l.BROJ, l.SH_VLASNIKA"_s)
            .sql(),
        data::Statement(s, u"UPDATE {ZAHTEVHBZ} SET UKVLASNIKA = (SELECT COUNT(*) FROM {ZAHTEVHBVZ} v WHERE v.BROJ = :broj), "
                           "UKGRLA = (SELECT COUNT(*) FROM {ZAHTEVHBSZ} l WHERE l.BROJ = :broj) WHERE BROJ = :broj"_s)
            .sql()};
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        state.ResumeTiming();
        QSqlQuery tx = s.connection().query();
        tx.exec(u"BEGIN"_s);
        for (int i = 0; i < sql.size(); ++i) {
            QSqlQuery q = s.connection().query();
            q.prepare(sql[i]);
            q.bindValue(u":broj"_s, kNumber);
            if (i == 0) {
                q.bindValue(u":org_id"_s, QString());
                q.bindValue(u":sluzba"_s, kService);
                q.bindValue(u":od"_s, kFrom);
                q.bindValue(u":do"_s, kTo);
            }
            if (!q.exec())
                state.SkipWithError(qPrintable(q.lastError().text()));
            if (i == 0)
                rows = q.numRowsAffected();
        }
        tx.exec(u"COMMIT"_s);
    }
    state.counters["lines"] = rows;
}

BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawFill)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, session);
}
