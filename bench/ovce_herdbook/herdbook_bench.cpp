// Ovce's herd-book request over large tables, each against the same work run
// straight on the connection:
// - BM_Fill / BM_RawFill: a regular request's fill (first lambings in the
//   period) over 1,000,000 sheep and 3,000,000 lambings, against the fill's
//   INSERT ... SELECT with the same values; target 1.5 (the lines are deleted
//   between runs, untimed).
// - BM_Fetch / BM_RawFetch: the fetch of the numbers of 20,000 sent sheep from
//   a registry of 200,000 (a twentieth found by the identifier's number, one in
//   fifty refused), against the same reads, matching, key writes and
//   statements; target 2 (the written values are put back between runs,
//   untimed).
// The file is built once in the build folder (bench-data-ovce-herdbook/).

#include "families/flock/requests/registryexchange.h"
#include "common/requests/requestlines.h"
#include "ovce/herdbook/ovcerequestprofile.h"
#include "ovce_dict/dictionary.h"
#include "platform/core/serbiantext.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "bench/support/keptdata.h"
#include "bench/support/requestfill.h"

#include <QtCore/QHash>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

using benchsupport::numbers;
using ovce::herdbook::RequestKind;

namespace rq = common::requests;

// The fill's SQL repeats this number as the modulus that wraps the parents round, so both must
// change together.
constexpr int kSheep = 1000000;
// Rows 3k to 3k + 2 belong to sheep k, 400 days apart. For k divisible by three only the first
// lies in the period: sheep 3 lambs on days 81003, 81403 and 81803. The others have 79000, 79400
// and 79800, all before it.
constexpr int kLambings = 3000000;
// The sent sheep are numbers 0 to 19,999. The limit also stands as a literal in the sheep's HB
// rule and in unfetch(), which must follow a change here.
constexpr int kSent = 20000;
// Registry row i has key i + 1, so no key is 0, the value unfetch() uses for a missing one. Its
// parent keys i + 11 and i + 4 are those of sheep i + 10 and i + 3, the parents the sheep register
// names.
constexpr int kRegistry = 200000;
// Together with kTo this bounds a period of 365 days, both ends included.
constexpr qint32 kFrom = 81000;
constexpr qint32 kTo = 81364;
// Kept as text, since it is set between quotes in the fill's SQL and bound as a string in the
// queries.
const QString kOrg = QStringLiteral("1234567890");

// Set by bigSession(). run() and profile() use it without a check, so each benchmark calls
// bigSession() before either of them.
std::unique_ptr<data::Session> session;

void run(const QString &sql)
{
    benchsupport::run(*session, sql);
}

// The raw fill binds these same values by hand, -1 for the service, an empty owner and the two
// days, so a change here must be repeated there or the two sides select different lines.
const rq::Selection kSelection{.service = -1, .breed = QString(), .withoutLinear = true, .firstCalversOnly = true,
                               .from = kFrom, .to = kTo};

// Made from the open session's dialect, so it can be called only once the session exists.
rq::RequestProfile profile()
{
    return ovce::herdbook::requestProfile(session->dialect(), RequestKind::Regular);
}

// Opens the kept file on the first call and returns the same session afterwards. The session is
// assigned before profile() is called, which reads its dialect.
data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(ovce::dictionary(), QStringLiteral("bench-data-ovce-herdbook"), &fresh);
    const rq::RequestProfile p = profile();
    // The profile names the tables of the request and its sources; the registry table OVCEGOO is
    // added by hand for the fetch.
    QStringList labels{p.lines, p.owners, p.head, p.centralLines, p.centralStatus, QStringLiteral("OVCEGOO")};
    labels += p.sourceTables;
    benchsupport::requests::openLabelled(*session, labels);
    if (fresh) {
        // One transaction spans the whole fill, so the millions of rows cost one commit.
        data::Transaction tx(*session);
        run(QStringLiteral("INSERT INTO {Sluzbe} (SH_SLUZBE, MATBROJ) VALUES (1, 'ROO-1'), (2, 'ROO-2')"));
        run(QStringLiteral("INSERT INTO {Rase} (RASA, IDRASE) VALUES ('PRAMENKA', 7)"));
        run(numbers(10) + QStringLiteral("INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                         "SELECT printf('P%d', i), 'Mesto ' || i, 1 + i % 2 FROM n"));
        // Every fiftieth owner is inactive, 100 of the 5,000.
        run(numbers(5000) + QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, NEAKTIVAN, BPG) "
                                           "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('P%d', i % 10), "
                                           "CASE WHEN i % 50 = 0 THEN 1 ELSE 0 END, 'BPG' || i FROM n"));
        // The first 20,000 sheep get no HB, because they are the ones the fetch is to number. Of
        // the rest every fourth has one: sheep 20,004, of owner '0004', carries 'H20004'.
        run(numbers(kSheep) + QStringLiteral(
                "INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, RASA, HB, DATUM, O_ID, TETOVIR_O, M_ID, TETOVIR_M) "
                "SELECT printf('RS%010d', i), 'T' || i, printf('%04d', i % 5000), "
                "CASE WHEN i % 10 = 0 THEN 'M' ELSE 'Ž' END, 'PRAMENKA', "
                "CASE WHEN i >= 20000 AND i % 4 = 0 THEN 'H' || i ELSE '' END, 78000 + i % 900, "
                "printf('RS%010d', (i + 10) % 1000000), 'T' || ((i + 10) % 1000000), "
                "printf('RS%010d', (i + 3) % 1000000), 'T' || ((i + 3) % 1000000) FROM n"));
        // Three lambings a ewe, the first in the period for a third of them.
        run(numbers(kLambings) + QStringLiteral(
                "INSERT INTO {PJAG} (RECNO, IDM, IDO, DATUM) "
                "SELECT 'R' || i, printf('RS%010d', i / 3), printf('RS%010d', ((i * 7) % 100000) * 10), "
                "CASE WHEN (i / 3) % 3 = 0 THEN 81000 + (i / 3) % 300 + (i % 3) * 400 ELSE 79000 + (i % 3) * 400 END "
                "FROM n"));
        // The sent request: its head, its status row and the central lines of its sheep.
        run(QStringLiteral("INSERT INTO {ZAHTEVHB} (BROJ, VRSTA) VALUES (1, 'Redovan')"));
        // The status row and the central lines share the organisation and request number 1, the
        // pair both fetch benchmarks pass on.
        run(QStringLiteral("INSERT INTO {HBSTAT} (IDOOO, BROJ, OBRADJEN) VALUES ('") + kOrg + QStringLiteral("', 1, 1)"));
        // (the organisation's number is put in by hand: printf's "%010d" would take an argument)
        run(numbers(kSent) + QStringLiteral("INSERT INTO {HBBROJ} (IDOOO, BROJ, ID, HB, DEO, KLJUC, ODBIJEN) SELECT '")
            + kOrg + QStringLiteral("', 1, printf('RS%010d', i), '', '', 0, 0 FROM n"));
        // The registry: the sent sheep by ear tag in lower case, a twentieth of them only by
        // the identifier's number, one in fifty refused.
        run(numbers(kRegistry) + QStringLiteral(
                "INSERT INTO {OVCEGOO} (GRLO, OTAC, MAJKA, USNAMARKICA, ID_BROJ, GME_HB, GME_DEO, ODBIJENO_OPIS) "
                "SELECT i + 1, i + 11, i + 4, "
                "CASE WHEN i % 20 = 19 THEN printf('XX%010d', i) ELSE printf('rs%010d', i) END, "
                "substr(printf('RS%010d', i), 4), CASE WHEN i % 50 = 7 THEN 0 ELSE 5000 + i END, 'B', "
                "CASE WHEN i % 50 = 7 THEN 'Nema poreklo' ELSE '' END FROM n"));
        benchsupport::commitFill(tx);
    }
    return *session;
}

// Hands over two steps: the first deletes the lines of the run before, so that each fill starts
// from an empty table, and the second is the work measured.
void BM_Fill(benchmark::State &state)
{
    data::Session &s = bigSession();
    const rq::RequestProfile p = profile();
    benchsupport::requests::fill(
        state, [&] { run(QStringLiteral("DELETE FROM {%1}").arg(p.lines)); },
        [&] { return rq::fillLines(s, p, kOrg, 1, kSelection); });
}

// Takes its SQL from the same fillStatement, profile and selection, so the difference between the
// two figures is what fillLines does around the statement. The names are resolved once, before the
// runs.
void BM_RawFill(benchmark::State &state)
{
    data::Session &s = bigSession();
    const rq::RequestProfile p = profile();
    const QString sql = data::Statement(s, rq::fillStatement(s, p, kSelection)).sql();
    benchsupport::requests::rawFill(state, s, sql,
                                    {{QStringLiteral(":broj"), 1},
                                     {QStringLiteral(":org_id"), kOrg},
                                     {QStringLiteral(":sluzba"), -1},
                                     {QStringLiteral(":vlasnik"), QString()},
                                     {QStringLiteral(":od"), kFrom},
                                     {QStringLiteral(":do"), kTo}},
                                    [&] { run(QStringLiteral("DELETE FROM {%1}").arg(p.lines)); });
}

// Puts back what a fetch writes.
void unfetch()
{
    // Has no WHERE because the table holds only the lines of the one sent request.
    run(QStringLiteral("UPDATE {HBBROJ} SET KLJUC = 0, OKLJUC = 0, MKLJUC = 0, HB = '', DEO = '', ODBIJEN = 0, "
                       "NAPOMENA = ''"));
    // ACS has a fixed width with leading zeros, so comparing it as text follows the numbers, and
    // the bound takes in just sheep 0 to 19,999. Without it the HB numbers given to later sheep in
    // the build would be wiped.
    run(QStringLiteral("UPDATE {Ovce} SET HB = '', DEO = '', KLJUC = 0, OKLJUC = 0, MKLJUC = 0, MDEO = '', ODEO = '', "
                       "IZBACISAHBSPISKA = 0 WHERE ACS < 'RS0000020000'"));
    // Takes back the request's own mark, so the next fetch meets it as not yet fetched.
    run(QStringLiteral("UPDATE {ZAHTEVHB} SET PREUZET = 0"));
}

// Fetches request 1 with day 82000, the value the raw side binds to :danas.
void BM_Fetch(benchmark::State &state)
{
    data::Session &s = bigSession();
    const rq::RequestProfile p = profile();
    const flock::requests::RegistryProfile g = ovce::herdbook::registryProfile();
    int numbered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Runs before the fetch and not after it, so the state is right whatever an earlier
        // benchmark or a broken-off run left in the kept file.
        unfetch();
        state.ResumeTiming();
        const flock::requests::FetchOutcome out = flock::requests::fetchNumbers(s, p, g, kOrg, 1, 82000, false);
        if (!out.result.ok())
            state.SkipWithError(qPrintable(out.result.message()));
        numbered = out.numbered;
    }
    // Shows the count of the last iteration. The raw side reports one under the same name, so a
    // difference reveals that the two did not do the same work.
    state.counters["numbered"] = numbered;
}

// Repeats the fetch by hand: read the registry into two hashes, match the sent sheep in memory,
// then write the keys and run the fetch's own statements in one transaction.
void BM_RawFetch(benchmark::State &state)
{
    data::Session &s = bigSession();
    const rq::RequestProfile p = profile();
    const flock::requests::RegistryProfile g = ovce::herdbook::registryProfile();
    const auto resolved = [&](const QString &sql) { return data::Statement(s, sql).sql(); };
    const QString registry = resolved(QStringLiteral("SELECT GRLO, USNAMARKICA, ID_BROJ FROM {OVCEGOO} WHERE GRLO IS NOT NULL"));
    const QString lines = resolved(QStringLiteral("SELECT ID FROM {HBBROJ} WHERE IDOOO = :org_id AND BROJ = :broj ORDER BY ID"));
    const QString keyed = resolved(QStringLiteral("UPDATE {HBBROJ} SET KLJUC = :k WHERE IDOOO = :org_id AND BROJ = :broj "
                                                  "AND ID = :a"));
    QStringList steps;
    // Keeps the order in which fetchStatements returns them, which the run below follows and the
    // numbered count relies on.
    for (const auto &step : flock::requests::fetchStatements(s, p, g, false))
        steps << resolved(step.second);
    int numbered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        unfetch();
        state.ResumeTiming();
        // Rebuilt in each iteration, inside the timed part, since reading the registry belongs to
        // the work compared. Where a tag or number repeats, insert keeps the key of the last row
        // read.
        QHash<QString, qint64> byTag, byId;
        QSqlQuery r = s.connection().query();
        if (!r.exec(registry))
            state.SkipWithError(qPrintable(r.lastError().text()));
        while (r.next()) {
            const qint64 key = r.value(0).toLongLong();
            // Tags are folded here and again at the lookup, since the registry holds them in lower
            // case: rs0000000005 has to meet RS0000000005.
            byTag.insert(core::serbianFold(r.value(1).toString()), key);
            byId.insert(core::rightTrimmed(r.value(2).toString()), key);
        }
        QSqlQuery l = s.connection().query();
        l.prepare(lines);
        l.bindValue(QStringLiteral(":org_id"), kOrg);
        l.bindValue(QStringLiteral(":broj"), 1);
        l.exec();
        // The matches are gathered until the line query is exhausted and written only then, so
        // HBBROJ is not updated while it is still being read.
        QList<QPair<QString, qint64>> matched;
        while (l.next()) {
            const QString animal = l.value(0).toString();
            // The tag is tried first and the number only if that fails. Sheep RS0000000019 stands
            // in the registry as XX0000000019, so its tag misses; mid(3, 20) leaves 000000019,
            // which equals the registry's ID_BROJ.
            if (auto t = byTag.constFind(core::serbianFold(animal)); t != byTag.cend())
                matched.append({animal, *t});
            else if (auto i = byId.constFind(core::rightTrimmed(animal.mid(3, 20))); i != byId.cend())
                matched.append({animal, *i});
        }
        // Without an explicit transaction SQLite would commit each of the thousands of key updates
        // on its own, and the commits would swamp the measurement.
        s.connection().query().exec(QStringLiteral("BEGIN"));
        QSqlQuery k = s.connection().query();
        k.prepare(keyed);
        // The statement is prepared once and only bound anew for each sheep, which spares parsing
        // it again.
        for (const auto &[animal, key] : std::as_const(matched)) {
            k.bindValue(QStringLiteral(":k"), key);
            k.bindValue(QStringLiteral(":org_id"), kOrg);
            k.bindValue(QStringLiteral(":broj"), 1);
            k.bindValue(QStringLiteral(":a"), animal);
            if (!k.exec())
                state.SkipWithError(qPrintable(k.lastError().text()));
        }
        for (const QString &sql : std::as_const(steps)) {
            QSqlQuery q = s.connection().query();
            q.prepare(sql);
            // The statements do not all have the same parameters, so a value is bound only where
            // its name occurs in the text.
            for (const auto &[name, value] : {std::pair{":org_id", QVariant(kOrg)}, std::pair{":broj", QVariant(1)},
                                              std::pair{":danas", QVariant(82000)}})
                if (sql.contains(QLatin1String(name)))
                    q.bindValue(QLatin1String(name), value);
            if (!q.exec())
                state.SkipWithError(qPrintable(q.lastError().text()));
            // The count comes from the third statement, so a new order in fetchStatements would
            // change what is reported. With fewer than three, value(2) gives an empty string
            // instead of failing.
            if (sql == steps.value(2))
                numbered = q.numRowsAffected();
        }
        // Ends the transaction begun before the key updates, so the cost of the commit is timed as
        // well.
        s.connection().query().exec(QStringLiteral("COMMIT"));
    }
    state.counters["numbered"] = numbered;
}

// Registered with two fixed iterations each, as one pass over tables of this size is long enough
// to measure.
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawFill)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Fetch)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RawFetch)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which reads it while starting up; with it the benchmark needs
    // no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, session);
}
