// Ovce's closed-lactation list (SpisakLaktacija) over 200,000 closed
// lactations of 100,000 ewes, against the raw engine on the same SQLite file
// (bench/support/flockmilklists.h):
// - BM_ListOpen / BM_RawOpen: the list opened on a year's period, one of four
//   regional organisations and a breed (its own declaration: the lactations
//   joined with the ewe, her present owner and his place, by owner code,
//   tattoo, ID and year) with its count of the rows by the database, against
//   the raw keyset page of the same joins and filter plus its COUNT(*).
// Target: within 1.5 times the raw side. The file is built once in the build
// folder (bench-data-ovce-milklists/).

#include "bench/support/flockmilklists.h"
#include "ovce/milk-recording/milkrecording_p.h"
#include "ovce_dict/dictionary.h"

#include <QtWidgets/QApplication>

namespace {

struct Ewes
{
    using Tables = ovce::Internal::LactationTables;
    using KPROIZ = ovce::KPROIZ;
    using Ovce = ovce::Ovce;
    using VLASNICI = ovce::VLASNICI;
    using MESTA = ovce::MESTA;
    static constexpr int kFemales = 100000;
    static constexpr const char *tattooLetter = "E";
    static constexpr const char *yields = "120.5, 7.2, 6.1, 6, 5";   // milk, fat and protein kg, their percentages
    static QString breed() { return QStringLiteral("Lakon"); }
    static QString otherBreed() { return QStringLiteral("Pramenka"); }
    static const data::Dictionary &dictionary() { return ovce::dictionary(); }
    static QString folder() { return QStringLiteral("bench-data-ovce-milklists"); }
    static inline std::unique_ptr<data::Session> session;
};

void BM_ListOpen(benchmark::State &state) { benchsupport::milklists::listOpen<Ewes>(state); }
void BM_RawOpen(benchmark::State &state) { benchsupport::milklists::rawOpen<Ewes>(state); }

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::milklists::runBenchmarks<Ewes>(argc, argv);
}
