#pragma once
// A cattle program's finance at scale against the raw statements on the same
// SQLite file, for a program P that names its dictionary, its finance profile
// and balance fill, its owners, places, animals, slips and postings tables,
// their stored names' prefix, the data folder and a session:
// - slips<P> / rawSlips<P>: the slips of an order for 20,000 cattle owners
//   (100,000 animals: every eleventh culled, every fourth a heifer); the raw
//   side with the driver's own queries (one grouped count, one read of the
//   owners, a prepared insert per slip);
// - balances<P> / rawBalances<P>: the balances of a period over 2,000,000
//   posting lines; the raw side runs the balances' three statements.
// Target: within 2 times the raw side. The file is built once in the build
// folder, in P::folder(); the body shared with the other programs is in
// financebench.h.

#include "bench/support/financebench.h"
#include "platform/data/connection.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"

#include <benchmark/benchmark.h>

namespace benchsupport::cattlefinance {

namespace finance = benchsupport::finance;
using finance::kFrom;
using finance::kLines;
using finance::kOwners;
using finance::kTo;

template<class P>
void fill(data::Connection &c)
{
    const QString t = P::prefix();
    // Five animals an owner: every eleventh culled, every fourth a heifer.
    finance::fillFinance(c, {.prefix = t, .codePicture = QStringLiteral("%05d"), .ownerColumns = QStringLiteral(", GOVEDA"),
                             .ownerValues = QStringLiteral(", 1"), .animalCount = kOwners * 5,
                             .animals = QStringLiteral("INSERT INTO ") + t + QStringLiteral("GRLA (IDG, SH_VLASNIKA, TETOVIR_GR, STATUS, JUNICA) "
                                        "SELECT printf('RS%010d', i), printf('%05d', i / 5), printf('%06d', i), "
                                        "CASE WHEN i % 11 = 0 THEN 'I' ELSE 'A' END, CASE WHEN i % 4 = 0 THEN 1 ELSE 0 END FROM n")});
}

template<class P>
data::Session &bigSession()
{
    return finance::financeSession<P>(&fill<P>);
}

template<class P>
void slips(benchmark::State &state)
{
    finance::runSlips(state, bigSession<P>(), P::profile());
}

template<class P>
void rawSlips(benchmark::State &state)
{
    const QString t = P::prefix();
    finance::runRawSlips(state, bigSession<P>().connection(),
                         {t + QStringLiteral("STUPLAT"),
                          QStringLiteral("SELECT SH_VLASNIKA, SUM(CASE WHEN JUNICA <> 0 THEN 0 ELSE 1 END), "
                               "SUM(CASE WHEN JUNICA <> 0 THEN 1 ELSE 0 END) FROM ") + t + QStringLiteral("GRLA WHERE STATUS <> 'I' GROUP BY SH_VLASNIKA"),
                          QStringLiteral("SELECT v.SH_VLASNIKA, v.IME, v.ADRESA, v.SH_MESTA, v.BROJUGOVORA, m.PTT, m.NAZIV FROM ") + t + QStringLiteral("VLASNICI v "
                                "LEFT JOIN ") + t + QStringLiteral("MESTA m ON m.SH_MESTA = v.SH_MESTA WHERE v.NEAKTIVAN = 0 AND v.GOVEDA <> 0 "
                                "ORDER BY v.SH_VLASNIKA"),
                          QStringLiteral("krava:%1 junica:%2")});
}

template<class P>
void balances(benchmark::State &state)
{
    data::Session &s = bigSession<P>();
    for (auto _ : state) {
        if (!P::fillBalanceTable(s, kFrom, kTo).isEmpty())
            state.SkipWithError("balances failed");
        state.PauseTiming();
        (void)data::exec(s, QStringLiteral("DELETE FROM {FStanja}"));
        state.ResumeTiming();
    }
}

template<class P>
void rawBalances(benchmark::State &state)
{
    finance::runRawBalances(state, bigSession<P>().connection(), P::prefix());
}

// The program's benchmarks BM_Slips, BM_RawSlips, BM_Balances and
// BM_RawBalances, run.
template<class P>
int runBenchmarks(int argc, char **argv)
{
    return finance::runFinance<P>(argc, argv, &slips<P>, &rawSlips<P>, &balances<P>, &rawBalances<P>);
}

} // namespace benchsupport::cattlefinance
