// The finance runs at scale against the raw statements on the same SQLite
// file (bench/support/cattlefinance.h): the slips of an order for 20,000
// cattle owners (100,000 animals), and the balances of a period over 2,000,000
// posting lines. The raw side does the same work with the driver's own
// queries: one grouped count, one read of the owners and a prepared insert per
// slip; the three statements of the balances. Target: within 2 times the raw
// side. The file is built once in the build folder (bench-data-finance/).

#include "bench/support/cattlefinance.h"
#include "krave/finance/balances.h"
#include "krave/finance/kravefinance.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/STUPLAT.h"
#include "krave_dict/tables/VLASNICI.h"

#include <QtWidgets/QApplication>

namespace {

struct Program
{
    using Owners = krave::VLASNICI;
    using Places = krave::MESTA;
    using Animals = krave::GRLA;
    using Slips = krave::STUPLAT;
    using Postings = krave::FPromene;
    static const data::Dictionary &dictionary() { return krave::dictionary(); }
    static const common::FinanceProfile &profile() { return krave::financeProfile(); }
    static QString fillBalanceTable(data::Session &s, qint32 from, qint32 to) { return krave::fillBalanceTable(s, from, to); }
    static QString prefix() { return QStringLiteral(""); }
    static QString folder() { return QStringLiteral("bench-data-finance"); }
    static inline std::unique_ptr<data::Session> session;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::cattlefinance::runBenchmarks<Program>(argc, argv);
}
