// Ovce's owner register over 50,000 owners against the raw engine on the same
// SQLite file (bench/support/flockowners.h): the register's own list (its
// declaration: five tables joined, the sheep owners' filter with "Samo
// aktivni", its columns through their pictures, its row colours and its total
// "Aktivnih u GOO") opens on each of its three tabs, the total counted by the
// database; each is compared with the raw keyset query that reads the same
// page (same joins, columns, order and condition) and the one COUNT of the
// total. Target: within 1.5 times the raw side. The file is built once in the
// build folder (bench-data-ovce-owners/).

#include "bench/support/flockowners.h"
#include "ovce/owners/ovceowners.h"
#include "ovce_dict/dictionary.h"

#include <QtWidgets/QApplication>

namespace {

struct Program : benchsupport::owners::RegisterTables<ovce::OwnerTables>
{
    static constexpr int kOwners = 50000;
    static const data::Dictionary &dictionary() { return ovce::dictionary(); }
    static QString folder() { return QStringLiteral("bench-data-ovce-owners"); }
    static inline std::unique_ptr<data::Session> session;
};

namespace o = benchsupport::owners;

void BM_ListOpen(benchmark::State &state) { o::listOpen<Program>(state); }
void BM_RawOpen(benchmark::State &state) { o::rawOpen<Program>(state); }

BENCHMARK(BM_ListOpen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::owners::runBenchmarks<Program>(argc, argv);
}
