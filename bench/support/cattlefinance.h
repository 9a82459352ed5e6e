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

// The cattle's kind of the shared finance benchmarks (financebench.h).
struct Cattle
{
    template<class P>
    static void fill(data::Connection &c)
    {
        cattlefinance::fill<P>(c);
    }

    template<class P>
    static finance::RawSlipStatements rawSlipStatements()
    {
        const QString t = P::prefix();
        return {t + QStringLiteral("STUPLAT"),
                QStringLiteral("SELECT SH_VLASNIKA, SUM(CASE WHEN JUNICA <> 0 THEN 0 ELSE 1 END), "
                     "SUM(CASE WHEN JUNICA <> 0 THEN 1 ELSE 0 END) FROM ") + t + QStringLiteral("GRLA WHERE STATUS <> 'I' GROUP BY SH_VLASNIKA"),
                QStringLiteral("SELECT v.SH_VLASNIKA, v.IME, v.ADRESA, v.SH_MESTA, v.BROJUGOVORA, m.PTT, m.NAZIV FROM ") + t + QStringLiteral("VLASNICI v "
                      "LEFT JOIN ") + t + QStringLiteral("MESTA m ON m.SH_MESTA = v.SH_MESTA WHERE v.NEAKTIVAN = 0 AND v.GOVEDA <> 0 "
                      "ORDER BY v.SH_VLASNIKA"),
                QStringLiteral("krava:%1 junica:%2")};
    }

    template<class P>
    static QString fillBalances(data::Session &s)
    {
        return P::fillBalanceTable(s, kFrom, kTo);
    }

    static QString clearBalances() { return QStringLiteral("DELETE FROM {FStanja}"); }
};

// The program's benchmarks BM_Slips, BM_RawSlips, BM_Balances and
// BM_RawBalances, run.
template<class P>
int runBenchmarks(int argc, char **argv)
{
    return finance::KindBenchmarks<Cattle, P>::run(argc, argv);
}

} // namespace benchsupport::cattlefinance
