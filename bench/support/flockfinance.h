#pragma once
// The finance of a flock program at scale against the raw statements on the
// same SQLite file: the slips of an order for 20,000 owners and the balances
// of a period over 2,000,000 posting lines. The raw side does the same work
// with the driver's own queries (one grouped count, one read of the owners, a
// prepared insert per slip; the balances' three statements). Target: within
// 2 times the raw side. What every program's finance benchmark shares is in
// financebench.h; here are the flock's file, raw statements and balances. A
// program P names its dictionary, finance profile and traits, its tables
// (Owners, Places, Animals, Slips, Postings), its tables' prefix ("K_"), the
// animals and how many an owner has, the data folder and a session.

#include "bench/support/financebench.h"
#include "common/finance/balanceswindows.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"

#include <benchmark/benchmark.h>

namespace benchsupport::finance {

template<class P>
void fill(data::Connection &c)
{
    const QString t = P::prefix();
    // P::perOwner() animals an owner: every eleventh culled, every fourth a yearling.
    finance::fillFinance(c, {.prefix = t, .codePicture = QStringLiteral("%04X"), .ownerColumns = QString(),
                             .ownerValues = QString(), .animalCount = P::animals(),
                             .animals = QStringLiteral("INSERT INTO ") + t + QStringLiteral("OVCE (ACS, TETOVIR, SH_VLASNIKA, DATUMIZL, SILJEZE) "
                                        "SELECT printf('RS%010d', i), printf('%04d', i % 10000), printf('%04X', i / ") + QString::number(P::perOwner()) + QStringLiteral("), "
                                        "CASE WHEN i % 11 = 0 THEN 80000 ELSE 0 END, CASE WHEN i % 4 = 0 THEN 1 ELSE 0 END FROM n")});
}

// The flock's kind of the shared finance benchmarks (financebench.h).
struct Flock
{
    template<class P>
    static void fill(data::Connection &c)
    {
        finance::fill<P>(c);
    }

    template<class P>
    static RawSlipStatements rawSlipStatements()
    {
        const QString t = P::prefix();
        return {t + QStringLiteral("SUPLAT"),
                QStringLiteral("SELECT SH_VLASNIKA, SUM(CASE WHEN SILJEZE <> 0 THEN 0 ELSE 1 END), "
                     "SUM(CASE WHEN SILJEZE <> 0 THEN 1 ELSE 0 END) FROM ") + t + QStringLiteral("OVCE WHERE COALESCE(DATUMIZL, 0) = 0 "
                     "GROUP BY SH_VLASNIKA"),
                QStringLiteral("SELECT v.SH_VLASNIKA, v.IME, v.ADRESA, v.SH_MESTA, v.BROJUGOVORA, m.PTT, m.NAZIV FROM ") + t + QStringLiteral("VLASNICI v "
                      "LEFT JOIN ") + t + QStringLiteral("MESTA m ON m.SH_MESTA = v.SH_MESTA WHERE v.NEAKTIVAN = 0 ORDER BY v.SH_VLASNIKA"),
                QStringLiteral("ovaca:%1 siljezadi:%2")};
    }

    template<class P>
    static QString fillBalances(data::Session &s)
    {
        return common::fillBalanceTable<typename P::Finance>(s, kFrom, kTo);
    }

    static QString clearBalances() { return QStringLiteral("DELETE FROM {FSTANJA}"); }
};

// The program's benchmarks BM_Slips, BM_RawSlips, BM_Balances and
// BM_RawBalances, run.
template<class P>
int runBenchmarks(int argc, char **argv)
{
    return KindBenchmarks<Flock, P>::run(argc, argv);
}

} // namespace benchsupport::finance
