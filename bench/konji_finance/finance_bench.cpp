// Rudiv's finance at scale on its KN_ tables against the raw statements on
// the same SQLite file (bench/support/financebench.h): the slips of an order
// for 20,000 horse owners (200,000 horses) and the balances of a period over
// 2,000,000 posting lines. The raw side does the same work with the driver's
// own queries (one grouped count, one read of the owners, a prepared insert
// per slip; the balances' three statements). Target: within 2 times the raw
// side. The file is built once in the build folder (bench-data-konji-finance/).

#include "bench/support/financebench.h"
#include "common/finance/balanceswindows.h"
#include "konji/finance/rudivfinance.h"
#include "rudiv_dict/dictionary.h"
#include "rudiv_dict/tables/FPromene.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/STUPLAT.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "platform/data/exec.h"

#include <QtWidgets/QApplication>

namespace {

namespace f = benchsupport::finance;

struct Program
{
    using Owners = rudiv::VLASNICI;
    using Places = rudiv::MESTA;
    using Animals = rudiv::KONJI;
    using Slips = rudiv::STUPLAT;
    using Postings = rudiv::FPromene;
    static const data::Dictionary &dictionary() { return rudiv::dictionary(); }
    static QString folder() { return QStringLiteral("bench-data-konji-finance"); }
    static inline std::unique_ptr<data::Session> session;
};

// The owners' codes have four characters: hexadecimal. Ten horses an owner:
// every eleventh culled.
void fill(data::Connection &c)
{
    f::fillFinance(c, {.prefix = QStringLiteral("KN_"), .codePicture = QStringLiteral("%04X"), .ownerColumns = QString(),
                       .ownerValues = QString(), .animalCount = f::kOwners * 10,
                       .animals = QStringLiteral("INSERT INTO KN_KONJI (MIKROCIP, SH_VLASNIKA, STATUS_GRLA) "
                                                 "SELECT printf('688%012d', i), printf('%04X', i / 10), "
                                                 "CASE WHEN i % 11 = 0 THEN 'I' ELSE 'Ž' END FROM n")});
}

data::Session &bigSession()
{
    return f::financeSession<Program>(&fill);
}

// The order's chargeYoung is not read: no horse is young.
void BM_Slips(benchmark::State &state)
{
    f::runSlips(state, bigSession(), rudiv::financeProfile());
}

void BM_RawSlips(benchmark::State &state)
{
    f::runRawSlips(state, bigSession().connection(),
                   {QStringLiteral("KN_STUPLAT"),
                    QStringLiteral("SELECT SH_VLASNIKA, COUNT(*), 0 FROM KN_KONJI WHERE STATUS_GRLA <> 'I' GROUP BY SH_VLASNIKA"),
                    QStringLiteral("SELECT v.SH_VLASNIKA, v.IME, v.ADRESA, v.SH_MESTA, v.BROJUGOVORA, m.PTT, m.NAZIV FROM KN_VLASNICI v "
                                   "LEFT JOIN KN_MESTA m ON m.SH_MESTA = v.SH_MESTA WHERE v.NEAKTIVAN = 0 "
                                   "ORDER BY v.SH_VLASNIKA"),
                    QStringLiteral("konja:%1")});
}

void BM_Balances(benchmark::State &state)
{
    data::Session &s = bigSession();
    for (auto _ : state) {
        if (!common::fillBalanceTable<rudiv::RudivFinance>(s, f::kFrom, f::kTo).isEmpty())
            state.SkipWithError("balances failed");
        state.PauseTiming();
        (void)data::exec(s, QStringLiteral("DELETE FROM {FStanja}"));
        state.ResumeTiming();
    }
}

void BM_RawBalances(benchmark::State &state)
{
    f::runRawBalances(state, bigSession().connection(), QStringLiteral("KN_"));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return f::runFinance<Program>(argc, argv, &BM_Slips, &BM_RawSlips, &BM_Balances, &BM_RawBalances);
}
