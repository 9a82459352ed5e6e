// Koze's finance at scale on its K_ tables against the raw statements on the
// same SQLite file (bench/support/flockfinance.h): the slips of an order for
// 20,000 goat owners (400,000 goats) and the balances of a period over 2,000,000
// posting lines. Target: within 2 times the raw side. The file is built once in
// the build folder (bench-data-koze-finance/).

#include "bench/support/flockfinance.h"
#include "koze/finance/kozefinance.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/FPROMENE.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/STUPLAT.h"
#include "koze_dict/tables/VLASNICI.h"

#include <QtWidgets/QApplication>

namespace {

struct Program
{
    using Finance = koze::KozeFinance;
    using Owners = koze::VLASNICI;
    using Places = koze::MESTA;
    using Animals = koze::Ovce;
    using Slips = koze::STUPLAT;
    using Postings = koze::FPROMENE;
    static const data::Dictionary &dictionary() { return koze::dictionary(); }
    static const common::FinanceProfile &profile() { return koze::financeProfile(); }
    static QString prefix() { return QStringLiteral("K_"); }
    static int animals() { return 400000; }
    static int perOwner() { return 20; }
    static QString folder() { return QStringLiteral("bench-data-koze-finance"); }
    static inline std::unique_ptr<data::Session> session;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::finance::runBenchmarks<Program>(argc, argv);
}
