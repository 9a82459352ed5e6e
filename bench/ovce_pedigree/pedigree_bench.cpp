// Ovce's pedigree linking against the raw engine on the same SQLite file of
// 200,000 sheep of 500 owners, three in four with their lambing row:
// - BM_LinkFill / BM_RawLinkFill: the filling mode's 97 statements (with the
//   counts of the values left) against the 97 plain statements written out
//   by hand, as a user would send them through the SQL pass-through;
// - BM_LinkOverwrite / BM_RawLinkOverwrite: the same in the overwriting mode.
// Before each run the register is put back as it was filled (not timed).
// Target: within 2 times the raw statements. The file is built once in the
// build folder (bench-data-ovce-pedigree/).

#include "ovce/pedigree/pedigreelinks.h"

#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"

#include "bench/support/flockpedigree.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

constexpr int kSheep = 200000;

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(ovce::dictionary(), u"bench-data-ovce-pedigree"_s, &fresh);
    benchsupport::openTables(*session, {&ovce::Ovce::def(), &ovce::PJAG::def()});
    if (fresh)
        benchsupport::fillFlock(*session, ovce::Ovce::def(), ovce::PJAG::def(), kSheep, kSheep - 2000, u"PRAMENKA"_s,
                                u"OVCE_POCETNO"_s);
    return *session;
}

void reset()
{
    benchsupport::resetFlock(bigSession(), ovce::Ovce::def(), u"OVCE_POCETNO"_s);
}

QStringList rawStatements(bool fill)
{
    return benchsupport::rawFlockLinkStatements(bigSession().access(ovce::Ovce::def()).sqlName(),
                                                bigSession().access(ovce::PJAG::def()).sqlName(), fill);
}

void BM_LinkFill(benchmark::State &state)
{
    benchsupport::runFlockLinks(state, bigSession(), ovce::sheepPedigreeLinks(), common::LinkMode::Fill, reset);
}
void BM_RawLinkFill(benchmark::State &state) { benchsupport::runRawFlockLinks(state, bigSession(), rawStatements(true), reset); }
void BM_LinkOverwrite(benchmark::State &state)
{
    benchsupport::runFlockLinks(state, bigSession(), ovce::sheepPedigreeLinks(), common::LinkMode::Overwrite, reset);
}
void BM_RawLinkOverwrite(benchmark::State &state)
{
    benchsupport::runRawFlockLinks(state, bigSession(), rawStatements(false), reset);
}

BENCHMARK(BM_LinkFill)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawLinkFill)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LinkOverwrite)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawLinkOverwrite)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session.reset();
    return 0;
}
