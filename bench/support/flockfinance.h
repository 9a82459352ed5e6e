#pragma once
// The finance of a flock program at scale against the raw statements on the
// same SQLite file: the slips of an order for 20,000 owners and the balances
// of a period over 2,000,000 posting lines. The raw side does the same work
// with the driver's own queries (one grouped count, one read of the owners, a
// prepared insert per slip; the balances' three statements). Target: within
// 2 times the raw side (the shared body in financebench.h). A program P names its dictionary, finance profile and
// traits, its tables (Owners, Places, Animals, Slips, Postings), its tables'
// prefix ("K_"), the animals and how many an owner has, the data folder and a
// session.

#include "bench/support/financebench.h"
#include "common/finance/balanceswindows.h"
#include "platform/data/connection.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"

#include <benchmark/benchmark.h>

namespace benchsupport::finance {

template<class P>
void fill(data::Connection &c)
{
    const QString t = P::prefix();
    const auto run = [&c](const QString &sql) {
        if (const data::Result r = c.exec(sql); !r)
            qFatal("cannot fill the benchmark tables: %s\n%s", qPrintable(r.text()), qPrintable(sql));
    };
    const auto numbers = [](int count) {
        return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count - 1);
    };
    run(QStringLiteral("BEGIN IMMEDIATE"));
    run(numbers(300) + QStringLiteral("INSERT INTO ") + t + QStringLiteral("MESTA (SH_MESTA, NAZIV, PTT) "
                                      "SELECT printf('%05d', i), 'Mesto ' || i, printf('%05d', 21000 + i) FROM n"));
    run(numbers(kOwners) + QStringLiteral("INSERT INTO ") + t + QStringLiteral("VLASNICI (SH_VLASNIKA, IME, ADRESA, SH_MESTA, BROJUGOVORA, NEAKTIVAN) "
                                          "SELECT printf('%04X', i), 'vlasnik ' || i, 'Ulica ' || i, printf('%05d', i % 300), "
                                          "'U-' || i, CASE WHEN i % 50 = 0 THEN 1 ELSE 0 END FROM n"));
    // P::perOwner() animals an owner: every eleventh culled, every fourth a yearling.
    run(numbers(P::animals()) + QStringLiteral("INSERT INTO ") + t + QStringLiteral("OVCE (ACS, TETOVIR, SH_VLASNIKA, DATUMIZL, SILJEZE) "
                                         "SELECT printf('RS%010d', i), printf('%04d', i % 10000), printf('%04X', i / ") + QString::number(P::perOwner()) + QStringLiteral("), "
                                         "CASE WHEN i % 11 = 0 THEN 80000 ELSE 0 END, CASE WHEN i % 4 = 0 THEN 1 ELSE 0 END FROM n"));
    run(numbers(kLines) + QStringLiteral("INSERT INTO ") + t + QStringLiteral("FPROMENE (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
                                         "SELECT 'N' || (i % 97), %1 + (i % 400), 'stavka', printf('%04X', i % %2), "
                                         "CASE WHEN i % 3 = 0 THEN 0 ELSE (i % 1000) / 4.0 END, "
                                         "CASE WHEN i % 3 = 0 THEN (i % 700) / 4.0 ELSE 0 END, 0, printf('%09d', i) FROM n")
                              .arg(kFrom - 20).arg(kOwners + 10));
    run(QStringLiteral("COMMIT"));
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
                         {t + QStringLiteral("SUPLAT"),
                          QStringLiteral("SELECT SH_VLASNIKA, SUM(CASE WHEN SILJEZE <> 0 THEN 0 ELSE 1 END), "
                               "SUM(CASE WHEN SILJEZE <> 0 THEN 1 ELSE 0 END) FROM ") + t + QStringLiteral("OVCE WHERE COALESCE(DATUMIZL, 0) = 0 "
                               "GROUP BY SH_VLASNIKA"),
                          QStringLiteral("SELECT v.SH_VLASNIKA, v.IME, v.ADRESA, v.SH_MESTA, v.BROJUGOVORA, m.PTT, m.NAZIV FROM ") + t + QStringLiteral("VLASNICI v "
                                "LEFT JOIN ") + t + QStringLiteral("MESTA m ON m.SH_MESTA = v.SH_MESTA WHERE v.NEAKTIVAN = 0 ORDER BY v.SH_VLASNIKA"),
                          QStringLiteral("ovaca:%1 siljezadi:%2")});
}

template<class P>
void balances(benchmark::State &state)
{
    data::Session &s = bigSession<P>();
    for (auto _ : state) {
        if (!common::fillBalanceTable<typename P::Finance>(s, kFrom, kTo).isEmpty())
            state.SkipWithError("balances failed");
        state.PauseTiming();
        (void)data::exec(s, QStringLiteral("DELETE FROM {FSTANJA}"));
        state.ResumeTiming();
    }
}

template<class P>
void rawBalances(benchmark::State &state)
{
    finance::runRawBalances(state, bigSession<P>().connection(), P::prefix());
}

} // namespace benchsupport::finance
