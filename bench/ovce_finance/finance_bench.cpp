// Ovce's finance at scale on its O_ tables against the raw statements on the
// same SQLite file (bench/support/flockfinance.h): the slips of an order for
// 20,000 sheep owners (1,000,000 sheep) and the balances of a period over 2,000,000
// posting lines. Target: within 2 times the raw side. The file is built once in
// the build folder (bench-data-ovce-finance/).

#include "bench/support/flockfinance.h"
#include "ovce/finance/ovcefinance.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/FPROMENE.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/STUPLAT.h"
#include "ovce_dict/tables/VLASNICI.h"

#include <QtWidgets/QApplication>

namespace {

struct Program
{
    using Finance = ovce::OvceFinance;
    using Owners = ovce::VLASNICI;
    using Places = ovce::MESTA;
    using Animals = ovce::Ovce;
    using Slips = ovce::STUPLAT;
    using Postings = ovce::FPROMENE;
    static const data::Dictionary &dictionary() { return ovce::dictionary(); }
    static const common::FinanceProfile &profile() { return ovce::financeProfile(); }
    static QString prefix() { return QStringLiteral("O_"); }
    static int animals() { return 1000000; }
    static int perOwner() { return 50; }
    static QString folder() { return QStringLiteral("bench-data-ovce-finance"); }
    static inline std::unique_ptr<data::Session> session;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::finance::runBenchmarks<Program>(argc, argv);
}
