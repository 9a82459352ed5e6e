// Goveda's finance at scale on its TOV_ tables against the raw statements on
// the same SQLite file (bench/support/cattlefinance.h): the slips of an order
// for 20,000 cattle owners (100,000 animals) and the balances of a period over
// 2,000,000 posting lines. The raw side does the same work with the driver's
// own queries (one grouped count, one read of the owners, a prepared insert per
// slip; the balances' three statements). Target: within 2 times the raw side.
// The file is built once in the build folder (bench-data-goveda-finance/).

#include "bench/support/cattlefinance.h"
#include "goveda/finance/balanceletters.h"
#include "goveda/finance/govedafinance.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/FPromene.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/STUPLAT.h"
#include "goveda_dict/tables/VLASNICI.h"

#include <QtWidgets/QApplication>

namespace {

struct Program
{
    using Owners = goveda::VLASNICI;
    using Places = goveda::MESTA;
    using Animals = goveda::GRLA;
    using Slips = goveda::STUPLAT;
    using Postings = goveda::FPromene;
    static const data::Dictionary &dictionary() { return goveda::dictionary(); }
    static const common::FinanceProfile &profile() { return goveda::financeProfile(); }
    static QString fillBalanceTable(data::Session &s, qint32 from, qint32 to) { return goveda::fillBalanceTable(s, from, to); }
    static QString prefix() { return QStringLiteral("TOV_"); }
    static QString folder() { return QStringLiteral("bench-data-goveda-finance"); }
    static inline std::unique_ptr<data::Session> session;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::cattlefinance::runBenchmarks<Program>(argc, argv);
}
