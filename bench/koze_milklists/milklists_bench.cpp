// Koze's closed-lactation list (SpisakLaktacija) over 500,000 closed
// lactations of 250,000 goats, against the raw engine on the same SQLite file
// (bench/support/flockmilklists.h):
// - BM_ListOpen / BM_RawOpen: the list opened on a year's period, one of four
//   regional organisations and a breed (its own declaration: the lactations
//   joined with the goat, her present owner and his place, by owner code,
//   tattoo, ID and year) with its count of the rows by the database, against
//   the raw keyset page of the same joins and filter plus its COUNT(*).
// Target: within 1.5 times the raw side. The file is built once in the build
// folder (bench-data-koze-milklists/).

#include "bench/support/flockmilklists.h"
#include "koze/milk/milk_p.h"
#include "koze_dict/dictionary.h"

#include <QtWidgets/QApplication>

namespace {

struct Goats
{
    using Tables = koze::Internal::LactationTables;
    using KPROIZ = koze::KPROIZ;
    using Ovce = koze::Ovce;
    using VLASNICI = koze::VLASNICI;
    using MESTA = koze::MESTA;
    static constexpr int kFemales = 250000;
    static constexpr const char *tattooLetter = "K";
    static constexpr const char *yields = "240.5, 9.6, 7.2, 4, 3";   // milk, fat and protein kg, their percentages
    static QString breed() { return QStringLiteral("Sanska"); }
    static QString otherBreed() { return QStringLiteral("Alpina"); }
    static const data::Dictionary &dictionary() { return koze::dictionary(); }
    static QString folder() { return QStringLiteral("bench-data-koze-milklists"); }
    static inline std::unique_ptr<data::Session> session;
};

void BM_ListOpen(benchmark::State &state) { benchsupport::milklists::listOpen<Goats>(state); }
void BM_RawOpen(benchmark::State &state) { benchsupport::milklists::rawOpen<Goats>(state); }

BENCHMARK(BM_ListOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::milklists::runBenchmarks<Goats>(argc, argv);
}
