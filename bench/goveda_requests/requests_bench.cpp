// Goveda's request for entry into the main herd-book: its automatic fill over
// 1,000,000 animals and 5,000,000 calvings (the first-calvers of a year of one
// regional organisation's Angus cattle with a linear evaluation, active owners,
// no heifers, nothing culled or excluded), against the same INSERT ... SELECT
// run straight on the connection with the same values:
// - BM_Fill / BM_RawFill; target 1.5 (the lines are deleted between runs,
//   untimed).
// The file is built once in the build folder (bench-data-goveda-requests/).

#include "common/requests/requestlines.h"
#include "goveda/requests/govedarequestprofile.h"
#include "goveda_dict/dictionary.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "bench/support/keptdata.h"
#include "bench/support/requestfill.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using benchsupport::numbers;

namespace rq = common::requests;

// Event i belongs to animal i / 5, so kEvents has to stay five times kAnimals; with more, the
// extra calvings would name animals that GRLA does not hold.
constexpr int kAnimals = 1000000;
constexpr int kEvents = 5000000;
// Both ends belong to the fill data too: first calvings inside the year are dated 81000 to 81299
// and the second ones start at 81400, past kTo. Moving the range changes which calvings can match.
constexpr qint32 kFrom = 81000;
constexpr qint32 kTo = 81364;

std::unique_ptr<data::Session> session;

// Needs an open session: the pointer is dereferenced unchecked, so bigSession() has to assign it
// first.
void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

const rq::Selection kSelection{.service = 1, .breed = QStringLiteral("ANGUS"), .withoutLinear = false,
                               .firstCalversOnly = true, .from = kFrom, .to = kTo};

// Opens the file on the first call and returns the same session afterwards. The rows are inserted
// only when keptSession reports a fresh file, so edited INSERTs have no effect on a file already
// kept in the build folder.
data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(goveda::dictionary(), QStringLiteral("bench-data-goveda-requests"), &fresh);
    // Every table the fill reads or writes (made when missing).
    const rq::RequestProfile profile = goveda::govedaRequestProfile(session->dialect());
    QStringList labels{profile.lines, profile.events, QStringLiteral("Rase")};
    labels += profile.sourceTables;
    benchsupport::requests::openLabelled(*session, labels);
    if (fresh) {
        data::Transaction tx(*session);
        run(QStringLiteral("INSERT INTO {Rase} (RASA, IDRASE) VALUES ('ANGUS', 12), ('SIM', 8)"));
        // Even places belong to service 1 and odd ones to service 2, so the service in kSelection
        // covers half of them.
        run(numbers(10) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                         "SELECT printf('P%d', i), 'Mesto ' || i, 1 + i % 2 FROM n"));
        run(numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, NEAKTIVAN) "
                                           "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('P%d', i % 10), "
                                           "CASE WHEN i % 50 = 0 THEN 1 ELSE 0 END FROM n"));
        // Remainders decide which animals qualify. Animal 10 has owner 0010, who is active and
        // lives in P0 under service 1; 10 % 3 = 1 makes it ANGUS, 10 % 7 = 3 gives DATUMLO 81100,
        // and it is neither culled, flagged nor a heifer. The dam number wraps at a million, so
        // animal 999999 gets dam 6.
        run(numbers(kAnimals) + QStringLiteral(
                "INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA, DATUM, OTAC, IDM, STATUS, HB, RB, FLAG2, JUNICA, DATUMLO, POL) "
                "SELECT printf('RS%010d', i), printf('%04d', i % 5000), CASE WHEN i % 3 = 0 THEN 'SIM' ELSE 'ANGUS' END, "
                "78000 + i % 900, 'HB' || (i % 700), printf('RS%010d', (i + 7) % 1000000), "
                "CASE WHEN i % 97 = 0 THEN 'I' ELSE '' END, CASE WHEN i % 4 = 0 THEN 'H' || i ELSE '' END, '', "
                "CASE WHEN i % 89 = 0 THEN 1 ELSE 0 END, CASE WHEN i % 83 = 0 THEN 1 ELSE 0 END, "
                "CASE WHEN i % 7 = 0 THEN 0 ELSE 81100 END, 'Z' FROM n"));
        // Five calvings an animal, the first in the year for a fifth of them.
        run(numbers(kEvents) + QStringLiteral(
                "INSERT INTO {Promene} (RECID, IDG, DATUM_T, PARITET, SH_VLASNIKA) "
                "SELECT 'R' || i, printf('RS%010d', i / 5), "
                "CASE WHEN (i / 5) % 5 = 0 THEN 81000 + (i / 5) % 300 + (i % 5) * 400 ELSE 79000 + (i % 5) * 400 END, "
                "1 + i % 5, printf('%04d', (i / 5) % 5000) FROM n"));
        benchsupport::commitFill(tx);
    }
    return *session;
}

// Empties the whole lines table, whatever the request number, so each run inserts into an empty
// table.
void clearLines(const rq::RequestProfile &profile)
{
    run(QStringLiteral("DELETE FROM {%1}").arg(profile.lines));
}

void BM_Fill(benchmark::State &state)
{
    data::Session &s = bigSession();
    const rq::RequestProfile profile = goveda::govedaRequestProfile(s.dialect());
    benchsupport::requests::fill(
        state, [&] { clearLines(profile); },
        [&] { return rq::fillLines(s, profile, QStringLiteral("0812"), 1, kSelection); });
}

void BM_RawFill(benchmark::State &state)
{
    data::Session &s = bigSession();
    const rq::RequestProfile profile = goveda::govedaRequestProfile(s.dialect());
    // The statement text comes from the same profile and selection as in BM_Fill, but its values
    // are bound by hand below. A change to kSelection's service or breed, or to the number and
    // organisation passed to fillLines, must be repeated there.
    const QString sql = data::Statement(s, rq::fillStatement(s, profile, kSelection)).sql();
    benchsupport::requests::rawFill(state, s, sql,
                                    {{QStringLiteral(":broj"), 1},
                                     {QStringLiteral(":org_id"), QStringLiteral("0812")},
                                     {QStringLiteral(":sluzba"), 1},
                                     {QStringLiteral(":rasa"), QStringLiteral("ANGUS")},
                                     {QStringLiteral(":od"), kFrom},
                                     {QStringLiteral(":do"), kTo}},
                                    [&] { clearLines(profile); });
}

// A fixed count stops the library from choosing its own number of repetitions, each of which also
// needs a deletion.
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawFill)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, session);
}
