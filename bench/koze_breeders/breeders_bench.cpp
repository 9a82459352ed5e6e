// Koze's breeders list over 5,000 owners (every 25th inactive) and 500,000 goats
// (every eleventh culled, every fifth a yearling, herd-book, "RB" and no numbers,
// two breeds), against the raw engine on the same SQLite file:
// - BM_BreedersList: the work table made anew and filled for every breed;
// - BM_RawBreedersList: the same grouped INSERT ... SELECT after a DELETE, sent
//   straight on the connection.
// Target: within 2 times the raw side. The file is built once in the build
// folder (bench-data-koze-breeders/).

#include "bench/support/keptdata.h"
#include "bench/support/rawrows.h"
#include "koze/breeders/breeders.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/QSpisak.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"
#include "platform/ui/appstate.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// The fill of the goats writes the owner count out as i % 5000, so this number and that text
// change together. With fewer owners, goats would carry codes missing from {VLASNICI}, and the
// inner join on the raw side would drop them.
constexpr int kOwners = 5000;
constexpr int kGoats = 500000;
constexpr int kBatch = 50000;

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    // Both benchmarks call this before their timed loop, so opening and filling stay out of the
    // times.
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(koze::dictionary(), u"bench-data-koze-breeders"_s, &fresh);
    benchsupport::openTables(*session, {&koze::Ovce::def(), &koze::VLASNICI::def(), &koze::MESTA::def(), &koze::Sluzbe::def()});
    // Runs only when keptSession() reports a new file. A changed count or INSERT therefore takes
    // effect only once the kept folder is deleted.
    if (fresh) {
        data::Session &s = *session;
        const auto run = [&s](const QString &sql) { benchsupport::run(s, sql); };
        {
            data::Transaction fill(s);
            run(benchsupport::numbers(20) + u"INSERT INTO {Sluzbe} (SH_SLUZBE, NAZIV1) SELECT i, 'Služba ' || i FROM n"_s);
            run(benchsupport::numbers(300) + u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, SH_SLUZBE) "
                                             "SELECT printf('%05d', i), 'Mesto ' || i, i % 20 FROM n"_s);
            run(benchsupport::numbers(kOwners) + u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, ADRESA, SH_MESTA, NEAKTIVAN) "
                                                 "SELECT printf('%04d', i), 'Vlasnik ' || i, 'Ulica ' || i, "
                                                 "printf('%05d', i % 300), CASE WHEN i % 25 = 0 THEN 1 ELSE 0 END FROM n"_s);
            benchsupport::commitFill(fill);
        }
        // An owner's 100 goats lie 5,000 apart, and 5,000 divides by 4 and by 5, so they share the
        // kind of herd-book number and the yearling flag, while sex, breed and culling vary among
        // them. Owner 0001 has goats 1, 5001, 10001 and so on, each with an "HB-" number and no
        // yearling.
        benchsupport::fillInBatches(s, kGoats, kBatch,
                u"INSERT INTO {Ovce} (ACS, TETOVIR, SH_VLASNIKA, POL, RASA, HB, DATUMIZL, SILJEZE, TEZINAJAG, "
                  "TEZINAZALUC, VUNA) SELECT printf('RS%010d', i), printf('%07d', i), printf('%04d', i % 5000), "
                  "CASE WHEN i % 3 = 0 THEN 'M' ELSE 'Ž' END, CASE WHEN i % 7 = 0 THEN 'SANSKA' ELSE 'ALPINA' END, "
                  "CASE i % 4 WHEN 0 THEN '' WHEN 1 THEN 'HB-' || i WHEN 2 THEN 'RB-' || i ELSE 'H' || i END, "
                  "CASE WHEN i % 11 = 0 THEN 80000 ELSE 0 END, CASE WHEN i % 5 = 0 THEN 1 ELSE 0 END, "
                  "(i % 9) * 0.5, 10 + i % 13, (i % 6) * 100.25 FROM n"_s);
    }
    return *session;
}

void BM_BreedersList(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state)
        if (!koze::fillBreeders(s, QString()))
            state.SkipWithError("fill failed");
}

void BM_RawBreedersList(benchmark::State &state)
{
    data::Session &s = bigSession();
    const auto count = [](const QString &c) { return u"SUM(CASE WHEN %1 THEN 1 ELSE 0 END)"_s.arg(c); };
    // The next three conditions split the goats by number without overlap: 'RB-2' is rb, 'HB-1'
    // and 'H3' are hb, and an empty or NULL number is none.
    const QString rb = u"UPPER(COALESCE(g.HB, '')) LIKE 'RB%'"_s;
    const QString hb = u"COALESCE(g.HB, '') <> '' AND NOT ("_s + rb + u")"_s;
    const QString none = u"COALESCE(g.HB, '') = ''"_s;
    // The yearling flag is tested before the sex, so a male yearling counts under young and not
    // under buck.
    const QString buck = u"COALESCE(g.SILJEZE, 0) = 0 AND g.POL = 'M'"_s;
    const QString doe = u"COALESCE(g.SILJEZE, 0) = 0 AND NOT (g.POL = 'M')"_s;
    const QString young = u"COALESCE(g.SILJEZE, 0) = 1"_s;
    const QString any = u"(("_s + buck + u") OR ("_s + doe + u") OR ("_s + young + u"))"_s;
    // The values go in by position: 0 and the owner, six counts, three totals, three averages and
    // twelve zeros for the 26 columns named. The second total leaves the RB goats to their own
    // column, and the last adds them again whatever their age. Owner 0001 keeps 91 goats after
    // culling, 30 bucks and 61 does, all hb, so UKUPNO and UKIZVOD are 91 and SARB is 0.
    const QString insert = data::Statement(s,
        u"INSERT INTO {QSpisak} (RBR, SH_VLASNIKA, KSAHB, KBEZHB, JSAHB, JBEZHB, SSAHB, SBEZHB, UKUPNO, SARB, UKIZVOD, "
        "TEZINAR, TEZINAZ, PROSEKVUNAMLEKO, MASAM, MASAZ, MASAS, UKVUNAMLEKO, UKJ, BROJJ, UK_STRIZENO, MMKG, PROTKG, "
        "MMPROC, PROTPROC, UK_MUZENO) SELECT 0, g.SH_VLASNIKA, "_s
            + QStringList{count(buck + u" AND "_s + hb), count(buck + u" AND "_s + none), count(doe + u" AND "_s + hb),
                          count(doe + u" AND "_s + none), count(young + u" AND "_s + hb), count(young + u" AND "_s + none),
                          count(any + u" AND ("_s + hb + u" OR "_s + none + u")"_s), count(rb),
                          count(any + u" AND ("_s + hb + u") OR "_s + rb), u"COALESCE(AVG(g.TEZINAJAG * 1.0), 0)"_s,
                          u"COALESCE(AVG(g.TEZINAZALUC * 1.0), 0)"_s, u"COALESCE(AVG(g.VUNA * 1.0), 0)"_s,
                          u"0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"_s}
                  .join(u", "_s)
            + u" FROM {Ovce} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA WHERE COALESCE(g.DATUMIZL, 0) = 0 "
              "AND COALESCE(v.NEAKTIVAN, 0) = 0 GROUP BY g.SH_VLASNIKA"_s).sql();
    // One untimed fill makes {QSpisak} exist, also when the raw benchmark is run alone; the DELETE
    // and INSERT below need it.
    if (!koze::fillBreeders(s, QString()))
        qFatal("cannot make the work table");
    // Put before the INSERT so that a pass doesn't add its owners to those of the pass before.
    const QString clear = data::Statement(s, u"DELETE FROM {QSpisak}"_s).sql();
    benchsupport::rawStatements(state, s, {clear, insert});
}

BENCHMARK(BM_BreedersList)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawBreedersList)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Set before the QApplication, which picks its platform plugin while it is constructed; the
    // run then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::AppState state;
    return benchsupport::runBenchmarks(argc, argv, session);
}
