// The import of a laboratory result file of 100,000 lines into Ovce's test
// days and yearly lactations (10,000 ewes with a lambing each, ten samples a
// ewe, each line computing the ewe's lactation of the year again) against
// the raw engine on the same SQLite file (bench/support/flockmilkimport.h): the
// same keyed reads and writes as statements prepared once, a savepoint a line
// and a commit every 500 lines, the same estimate and lactation computed.
// Target: within 2 times the raw run, 1.5 times the strict C API side
// (BM_CApi). The file is built once in the build folder (bench-data-ovcemilk/).

#include "bench/support/flockmilkimport.h"
#include "ovce/milk-recording/milkruns.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/FMAST.h"
#include "ovce_dict/tables/FMLEKO.h"
#include "ovce_dict/tables/KMLEKO.h"
#include "ovce_dict/tables/KPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/UPARENO.h"
#include "ovce_dict/tables/VLASNICI.h"

#include <QtWidgets/QApplication>

namespace {

struct Ewes
{
    using UPARENO = ovce::UPARENO;
    using Ovce = ovce::Ovce;
    using VLASNICI = ovce::VLASNICI;
    using PJAG = ovce::PJAG;
    using KMLEKO = ovce::KMLEKO;
    using KPROIZ = ovce::KPROIZ;
    using FMLEKO = ovce::FMLEKO;
    using FMAST = ovce::FMAST;
    static constexpr const char *tattooLetter = "E";
    static const data::Dictionary &dictionary() { return ovce::dictionary(); }
    static const flock::laboratory::SeasonProfile &profile() { return ovce::milkRuns().profile(); }
    static common::laboratory::ResultLayout resultLayout() { return flock::FlockMilkRuns::resultLayout(); }
    static QString folder() { return QStringLiteral("bench-data-ovcemilk"); }
};

void BM_Import(benchmark::State &state) { benchsupport::milkimport::import<Ewes>(state); }
void BM_Raw(benchmark::State &state) { benchsupport::milkimport::rawImport<Ewes>(state); }
void BM_CApi(benchmark::State &state) { benchsupport::milkimport::strictImport<Ewes>(state); }

BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CApi)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return benchsupport::milkimport::runBenchmarks(argc, argv);
}
