// Svinje's breeders list with the herd's breakdown over 5,000 owners (every
// 25th inactive) and 500,000 pigs (a quarter boars, every 13th culled, three
// breeds, herd-book numbers, "-", "N..." and register numbers), 200,000 litters
// and 200,000 young animals in test (a tenth of them already in the register),
// against the raw engine on the same SQLite file:
// - BM_BreedersList: the work table made anew and filled for every breed;
// - BM_RawBreedersList: the same grouped INSERT ... SELECT after a DELETE, sent
//   straight on the connection.
// Target: within 2 times the raw side. The file is built once in the build
// folder (bench-data-svinje-breeders/).

#include "bench/support/keptdata.h"
#include "svinje/breeders/breeders.h"
#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/ODABRANO.h"
#include "svinje_dict/tables/SPISODG.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"
#include "platform/ui/appstate.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// The fill's SQL repeats this count as the literal 5000 (i % 5000), so a new value has to be
// written in both places. An existing kept file keeps its old rows, since the fill runs only on a
// fresh one.
constexpr int kOwners = 5000;
constexpr int kPigs = 500000;
constexpr int kLitters = 200000;
// Rows written per transaction; kPigs and kLitters are whole multiples of it, so the litter loop
// below makes exactly four rounds (200,000 / 50,000).
constexpr int kBatch = 50000;

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(svinje::dictionary(), u"bench-data-svinje-breeders"_s, &fresh);
    // SPISODG is not opened here: svinje::fillBreedersBreakdown makes that work table itself.
    benchsupport::openTables(*session, {&svinje::SVINJE::def(), &svinje::VLASNICI::def(), &svinje::SPRAS::def(),
                                        &svinje::ODABRANO::def()});
    if (fresh) {
        data::Session &s = *session;
        const auto run = [&s](const QString &sql) { benchsupport::run(s, sql); };
        const qint32 today = ui::AppState::instance().today();
        {
            // The block ends this transaction object before fillInBatches starts its own work on
            // the same session.
            data::Transaction fill(s);
            run(benchsupport::numbers(kOwners) + u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, NEAKTIVAN) "
                                                 "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300), "
                                                 "CASE WHEN i % 25 = 0 THEN 1 ELSE 0 END FROM n"_s);
            benchsupport::commitFill(fill);
        }
        // Each column follows from i. Pig 39 belongs to owner 0039, is 'Ž' (39 % 4 = 3), has HB
        // 'H39' (39 % 5 = 4), RB 'R39' and breed LANDRAS (39 % 3 = 0), and STATUS 'I' (39 % 13 =
        // 0), so the breakdown leaves it out. As 5000 divides by 4 and 5, all pigs of one owner
        // share the sex and the kind of HB.
        benchsupport::fillInBatches(s, kPigs, kBatch,
                u"INSERT INTO {SVINJE} (SH_VLASNIKA, SH_ODG, ID, TETOVIR, POL, HB, RB, RASA, STATUS) "
                  "SELECT printf('%04d', i % 5000), printf('%04d', i % 5000), printf('RS%010d', i), '' || i, "
                  "CASE WHEN i % 4 = 0 THEN 'M' ELSE 'Ž' END, CASE i % 5 WHEN 0 THEN '' WHEN 2 THEN '-' "
                  "WHEN 3 THEN 'N' || i ELSE 'H' || i END, CASE WHEN i % 3 = 0 THEN 'R' || i ELSE '' END, "
                  "CASE i % 3 WHEN 0 THEN 'LANDRAS' WHEN 1 THEN 'JORKSIR' ELSE 'DUROK' END, "
                  "CASE WHEN i % 13 = 0 THEN 'I' ELSE '' END FROM n"_s);
        // A litter of every odd pig (a sow) up to 400,000, and one young animal of each.
        for (int from = 0; from < kLitters; from += kBatch) {
            data::Transaction fill(s);
            run(benchsupport::numbers(kBatch, from)
                + u"INSERT INTO {SPRAS} (SH_VLAM, TETOVIRM, DATUM, RECNO) SELECT printf('%04d', (i * 2 + 1) % 5000), "
                  "'' || (i * 2 + 1), 80000 + i % 500, 'R' || i FROM n"_s);
            // Every tenth animal takes the number of its dam plus 5000, which is a pig of the same
            // owner: i = 10 gives sow 21, young 5021, both of owner 0021. The others start at
            // 900000, above every pig's tattoo, so the NOT EXISTS of the raw query keeps them.
            run(benchsupport::numbers(kBatch, from)
                + u"INSERT INTO {ODABRANO} (SH_VLAM, TETOVIRM, DATUM, TETOVIR, POL, ORASA, MRASA) "
                  "SELECT printf('%04d', (i * 2 + 1) % 5000), '' || (i * 2 + 1), "_s + QString::number(today)
                + u" - i % 700, CASE WHEN i % 10 = 0 THEN i * 2 + 5001 ELSE 900000 + i END, "
                  "CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END, CASE WHEN i % 4 = 0 THEN 'DUROK' ELSE 'LANDRAS' END, "
                  "'LANDRAS' FROM n"_s);
            benchsupport::commitFill(fill);
        }
    }
    return *session;
}

void BM_BreedersList(benchmark::State &state)
{
    // Opening, and on a fresh file filling, happens before the loop and so stays out of the time.
    data::Session &s = bigSession();
    for (auto _ : state)
        if (!svinje::fillBreedersBreakdown(s, QString()))
            state.SkipWithError("fill failed");
}

void BM_RawBreedersList(benchmark::State &state)
{
    data::Session &s = bigSession();
    const auto count = [](const QString &c) { return u"SUM(CASE WHEN %1 THEN 1 ELSE 0 END)"_s.arg(c); };
    const QString male = u"COALESCE(g.POL, '') = 'M'"_s;
    // Defined as the negation of male, so a pig with an empty or NULL POL counts as a sow and none
    // falls between the two.
    const QString female = u"NOT ("_s + male + u")"_s;
    // The parentheses hold the OR together when this is put after AND or NOT; noReg needs none,
    // because NOT binds looser than = in SQL.
    const QString noBook = u"(COALESCE(g.HB, '') = '' OR COALESCE(g.HB, '') = '-')"_s;
    const QString noReg = u"COALESCE(g.RB, '') = ''"_s;
    const QString born = u"EXISTS (SELECT 1 FROM {SPRAS} b WHERE b.SH_VLAM = g.SH_VLASNIKA AND b.TETOVIRM = g.TETOVIR)"_s;
    const QString mother = female + u" AND "_s + born + u" AND "_s;
    const QString marked = u"UPPER(COALESCE(g.HB, '')) LIKE 'N%'"_s;
    // The eight counts before UKUPNO exclude each other and add up to it. For sows RB is tested
    // first, for boars HB: sow 3 with 'N3' and 'R3' goes to KRNACERB, boar 8 with 'N8' to
    // NERASTOVIHB. The subquery y is grouped to one row per dam, so the LEFT JOIN cannot multiply
    // pigs and COUNT(*) stays right. An owner without a remaining pig gets no line.
    const QString insert = data::Statement(s,
        u"INSERT INTO {SPISODG} (SH_VLASNIKA, NAZIMICE, KRNACERB, KRMACEBEZ, KRMACEN, KRMACEHB, NERASTOVIHB, NERASTOVIRB, "
        "NERASTOVIBEZ, UKUPNO, PODMLADAKM, PODMLADAKZ) SELECT g.SH_VLASNIKA, "_s
            + QStringList{count(female + u" AND NOT "_s + born), count(mother + u"NOT "_s + noReg),
                          count(mother + noReg + u" AND "_s + noBook),
                          count(mother + noReg + u" AND NOT "_s + noBook + u" AND "_s + marked),
                          count(mother + noReg + u" AND NOT "_s + noBook + u" AND NOT ("_s + marked + u")"_s),
                          count(male + u" AND NOT "_s + noBook), count(male + u" AND "_s + noBook + u" AND NOT "_s + noReg),
                          count(male + u" AND "_s + noBook + u" AND "_s + noReg), u"COUNT(*)"_s,
                          u"COALESCE(SUM(CASE WHEN "_s + female + u" THEN y.males END), 0)"_s,
                          u"COALESCE(SUM(CASE WHEN "_s + female + u" THEN y.females END), 0)"_s}
                  .join(u", "_s)
            + u" FROM {SVINJE} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA LEFT JOIN (SELECT o.SH_VLAM AS owner, "
              "o.TETOVIRM AS tattoo, SUM(CASE WHEN COALESCE(o.POL, '') = 'M' THEN 1 ELSE 0 END) AS males, "
              "SUM(CASE WHEN COALESCE(o.POL, '') = 'M' THEN 0 ELSE 1 END) AS females FROM {ODABRANO} o "
              "WHERE o.DATUM >= :od AND NOT EXISTS (SELECT 1 FROM {SVINJE} r WHERE r.SH_VLASNIKA = o.SH_VLAM "
              "AND r.TETOVIR = CAST(o.TETOVIR AS VARCHAR(12))) GROUP BY o.SH_VLAM, o.TETOVIRM) y "
              "ON y.owner = g.SH_VLASNIKA AND y.tattoo = g.TETOVIR WHERE COALESCE(g.STATUS, '') <> 'I' "
              "AND COALESCE(v.NEAKTIVAN, 0) = 0 GROUP BY g.SH_VLASNIKA"_s).sql();
    // Run once untimed so that SPISODG exists for the DELETE and INSERT below.
    if (!svinje::fillBreedersBreakdown(s, QString()))
        qFatal("cannot make the work table");
    const QString clear = data::Statement(s, u"DELETE FROM {SPISODG}"_s).sql();
    // The bound is inclusive: on a file filled the same day, animals with i % 700 up to 335 count
    // and 336 does not.
    const qint32 from = ui::AppState::instance().today() - 335;
    for (auto _ : state) {
        // The DELETE is timed too, as the counterpart of the engine making its table anew in each
        // turn.
        QSqlQuery c = s.connection().query();
        if (!c.exec(clear))
            state.SkipWithError(qPrintable(c.lastError().text()));
        QSqlQuery q = s.connection().query();
        q.prepare(insert);
        // :od is the statement's only placeholder, so position 0 reaches it.
        q.bindValue(0, from);
        if (!q.exec())
            state.SkipWithError(qPrintable(q.lastError().text()));
    }
}

BENCHMARK(BM_BreedersList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawBreedersList)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Has to live through the run: the fill and the raw side read today() through
    // ui::AppState::instance().
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, session);
}
