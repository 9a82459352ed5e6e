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
    // The order's chargeYoung is not read: no horse is young.
    static const common::FinanceProfile &profile() { return rudiv::financeProfile(); }
    static QString prefix() { return QStringLiteral("KN_"); }
    static QString folder() { return QStringLiteral("bench-data-konji-finance"); }
    static inline std::unique_ptr<data::Session> session;
};

// Rudiv's kind of the shared finance benchmarks (bench/support/financebench.h).
struct Horses
{
    // The owners' codes have four characters: hexadecimal. Ten horses an owner:
    // every eleventh culled.
    template<class P>
    static void fill(data::Connection &c)
    {
        f::fillFinance(c, {.prefix = QStringLiteral("KN_"), .codePicture = QStringLiteral("%04X"), .ownerColumns = QString(),
                           .ownerValues = QString(), .animalCount = f::kOwners * 10,
                           .animals = QStringLiteral("INSERT INTO KN_KONJI (MIKROCIP, SH_VLASNIKA, STATUS_GRLA) "
                                                     "SELECT printf('688%012d', i), printf('%04X', i / 10), "
                                                     "CASE WHEN i % 11 = 0 THEN 'I' ELSE 'Ž' END FROM n")});
    }

    template<class P>
    static f::RawSlipStatements rawSlipStatements()
    {
        return {QStringLiteral("KN_STUPLAT"),
                QStringLiteral("SELECT SH_VLASNIKA, COUNT(*), 0 FROM KN_KONJI WHERE STATUS_GRLA <> 'I' GROUP BY SH_VLASNIKA"),
                QStringLiteral("SELECT v.SH_VLASNIKA, v.IME, v.ADRESA, v.SH_MESTA, v.BROJUGOVORA, m.PTT, m.NAZIV FROM KN_VLASNICI v "
                               "LEFT JOIN KN_MESTA m ON m.SH_MESTA = v.SH_MESTA WHERE v.NEAKTIVAN = 0 "
                               "ORDER BY v.SH_VLASNIKA"),
                QStringLiteral("konja:%1")};
    }

    template<class P>
    static QString fillBalances(data::Session &s)
    {
        return common::fillBalanceTable<rudiv::RudivFinance>(s, f::kFrom, f::kTo);
    }

    static QString clearBalances() { return QStringLiteral("DELETE FROM {FStanja}"); }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return f::KindBenchmarks<Horses, Program>::run(argc, argv);
}
