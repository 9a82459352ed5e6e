// The import of a laboratory result file of 100,000 lines into Koze's test
// days and yearly lactations (10,000 goats with a kidding each, ten samples a
// goat, each line computing the goat's lactation of the year again) against
// the raw engine on the same SQLite file (bench/support/flockmilkimport.h): the
// same keyed reads and writes as statements prepared once, a savepoint a line
// and a commit every 500 lines, the same estimate and lactation computed.
// Target: within 2 times the raw run, 1.5 times the strict C API side
// (BM_CApi). The file is built once in the build folder (bench-data-kozemilk/).

#include "bench/support/flockmilkimport.h"
#include "families/flock/laboratory/smallruminantprofile.h"
#include "koze/milk/milkruns.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/FMAST.h"
#include "koze_dict/tables/FMLEKO.h"
#include "koze_dict/tables/KMLEKO.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/UPARENO.h"
#include "koze_dict/tables/VLASNICI.h"

#include <QtWidgets/QApplication>

namespace {

struct Goats
{
    using UPARENO = koze::UPARENO;
    using Ovce = koze::Ovce;
    using VLASNICI = koze::VLASNICI;
    using PJAG = koze::PJAG;
    using KMLEKO = koze::KMLEKO;
    using KPROIZ = koze::KPROIZ;
    using FMLEKO = koze::FMLEKO;
    using FMAST = koze::FMAST;
    static constexpr const char *tattooLetter = "K";
    static const data::Dictionary &dictionary() { return koze::dictionary(); }
    static const flock::laboratory::SeasonProfile &profile() { return koze::milkRuns().profile(); }
    static common::laboratory::ResultLayout resultLayout() { return flock::laboratory::smallRuminantResultLayout(); }
    static QString folder() { return QStringLiteral("bench-data-kozemilk"); }
};

void BM_Import(benchmark::State &state) { benchsupport::milkimport::import<Goats>(state); }
void BM_Raw(benchmark::State &state) { benchsupport::milkimport::rawImport<Goats>(state); }
void BM_CApi(benchmark::State &state) { benchsupport::milkimport::strictImport<Goats>(state); }

BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CApi)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return benchsupport::milkimport::runBenchmarks(argc, argv);
}
