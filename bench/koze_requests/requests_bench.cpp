// Koze's herd-book request over a large goat register, against the same work
// run straight on the connection:
// - BM_Request / BM_RawLines: a regular request of the whole organisation
//   (first kiddings in the period) over 200,000 goats and 600,000 kiddings,
//   its lines, owner rows and totals in one transaction, against the fill's
//   INSERT ... SELECT of the lines alone with the same values; target 1.5
//   (the lines and owner rows are deleted between runs, untimed).
// The file is built once in the build folder (bench-data-koze-requests/).

#include "common/requests/requestlines.h"
#include "koze/requests/goatrequests.h"
#include "koze_dict/dictionary.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "bench/support/keptdata.h"
#include "bench/support/requestfill.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using benchsupport::numbers;
using koze::requests::Kind;

namespace rq = common::requests;

constexpr int kGoats = 200000;
constexpr int kKiddings = 600000;
constexpr qint32 kFrom = 81000;
constexpr qint32 kTo = 81364;

std::unique_ptr<data::Session> session;

void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

const rq::Selection kSelection{.service = -1, .breed = QString(), .withoutLinear = true, .firstCalversOnly = true,
                               .from = kFrom, .to = kTo};

rq::RequestProfile profile()
{
    return koze::requests::requestProfile(session->dialect(), Kind::Regular);
}

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(koze::dictionary(), QStringLiteral("bench-data-koze-requests"), &fresh);
    const rq::RequestProfile p = profile();
    QStringList labels{p.lines, p.owners, p.head};
    labels += p.sourceTables;
    benchsupport::requests::openLabelled(*session, labels);
    if (fresh) {
        data::Transaction tx(*session);
        run(QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, MATBROJ) VALUES (1, 'ROO-1'), (2, 'ROO-2')"));
        run(QStringLiteral("INSERT INTO {Rase} (RASA, IDRASE) VALUES ('SANSKA', 3)"));
        run(numbers(10) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                         "SELECT printf('P%d', i), 'Mesto ' || i, 1 + i % 2 FROM n"));
        run(numbers(2000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, NEAKTIVAN, BPG) "
                                           "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('P%d', i % 10), "
                                           "CASE WHEN i % 50 = 0 THEN 1 ELSE 0 END, 'BPG' || i FROM n"));
        // A tenth bucks; a quarter of the older goats numbered already; parents by identifier and tattoo.
        run(numbers(kGoats) + QStringLiteral(
                "INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, RASA, HB, DATUM, O_ID, TETOVIR_O, M_ID, TETOVIR_M) "
                "SELECT printf('RS%010d', i), 'T' || i, printf('%04d', i % 2000), "
                "CASE WHEN i % 10 = 0 THEN 'M' ELSE 'Ž' END, 'SANSKA', "
                "CASE WHEN i >= 20000 AND i % 4 = 0 THEN 'H' || i ELSE '' END, 78000 + i % 900, "
                "printf('RS%010d', (i + 10) % 200000), 'T' || ((i + 10) % 200000), "
                "printf('RS%010d', (i + 3) % 200000), 'T' || ((i + 3) % 200000) FROM n"));
        // Three kiddings a doe, the first in the period for a third of them.
        run(numbers(kKiddings) + QStringLiteral(
                "INSERT INTO {PJAG} (RECNO, IDM, IDO, DATUM) "
                "SELECT 'R' || i, printf('RS%010d', i / 3), printf('RS%010d', ((i * 7) % 20000) * 10), "
                "CASE WHEN (i / 3) % 3 = 0 THEN 81000 + (i / 3) % 300 + (i % 3) * 400 ELSE 79000 + (i % 3) * 400 END "
                "FROM n"));
        run(QStringLiteral("INSERT INTO {ZAHTEVHB} (BROJ, VRSTA) VALUES (1, 'Redovan')"));
        benchsupport::commitFill(tx);
    }
    return *session;
}

void clearRequest(const rq::RequestProfile &p)
{
    run(QStringLiteral("DELETE FROM {%1}").arg(p.owners));
    run(QStringLiteral("DELETE FROM {%1}").arg(p.lines));
}

void BM_Request(benchmark::State &state)
{
    data::Session &s = bigSession();
    const rq::RequestProfile p = profile();
    benchsupport::requests::fill(
        state, [&] { clearRequest(p); }, [&] { return rq::fillRequestLines(s, p, QString(), 1, kSelection, false); });
}

void BM_RawLines(benchmark::State &state)
{
    data::Session &s = bigSession();
    const rq::RequestProfile p = profile();
    const QString sql = data::Statement(s, rq::fillStatement(s, p, kSelection)).sql();
    benchsupport::requests::rawFill(state, s, sql,
                                    {{QStringLiteral(":broj"), 1},
                                     {QStringLiteral(":org_id"), QString()},
                                     {QStringLiteral(":sluzba"), -1},
                                     {QStringLiteral(":vlasnik"), QString()},
                                     {QStringLiteral(":od"), kFrom},
                                     {QStringLiteral(":do"), kTo}},
                                    [&] { clearRequest(p); });
}

BENCHMARK(BM_Request)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawLines)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, session);
}
