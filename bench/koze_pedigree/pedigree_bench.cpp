// Koze's pedigree linking against the raw engine on the same SQLite file of
// 300,000 goats of 500 owners and 1,000,000 kidding rows (most of them kids
// the register does not hold):
// - BM_LinkFill / BM_RawLinkFill: PoveziPoreklo's 97 statements (with the
//   counts of the values left) against the 97 plain statements written out
//   by hand;
// - BM_LinkOverwrite / BM_RawLinkOverwrite: PoveziPorekloKorekcija's.
// Before each run the register is put back as it was filled (not timed).
// Target: within 1.5 times the raw statements. The file is built once in the
// build folder (bench-data-koze-pedigree/).

#include "koze/registry/pedigree.h"

#include "common/registry/pedigreelink.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"

#include "bench/support/flockpedigree.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;

constexpr int kGoats = 300000;
// Three in four of these numbers are kidding rows: 1,000,000.
constexpr int kKiddingNumbers = 1333334;

std::unique_ptr<data::Session> session;

data::Session &bigSession()
{
    if (session)
        return *session;
    bool fresh = false;
    session = benchsupport::keptSession(koze::dictionary(), u"bench-data-koze-pedigree"_s, &fresh);
    benchsupport::openTables(*session, {&koze::Ovce::def(), &koze::PJAG::def()});
    if (fresh)
        benchsupport::fillFlock(*session, koze::Ovce::def(), koze::PJAG::def(), kGoats, kKiddingNumbers,
                                u"SANSKA"_s, u"KOZE_POCETNO"_s);
    return *session;
}

void reset()
{
    benchsupport::resetFlock(bigSession(), koze::Ovce::def(), u"KOZE_POCETNO"_s);
}

QStringList rawStatements(bool fill)
{
    return benchsupport::rawFlockLinkStatements(bigSession().access(koze::Ovce::def()).sqlName(),
                                                bigSession().access(koze::PJAG::def()).sqlName(), fill);
}

void BM_LinkFill(benchmark::State &state)
{
    benchsupport::runFlockLinks(state, bigSession(), koze::goatPedigreeLinks(), common::LinkMode::Fill, reset);
}
void BM_RawLinkFill(benchmark::State &state) { benchsupport::runRawFlockLinks(state, bigSession(), rawStatements(true), reset); }
void BM_LinkOverwrite(benchmark::State &state)
{
    benchsupport::runFlockLinks(state, bigSession(), koze::goatPedigreeLinks(), common::LinkMode::Overwrite, reset);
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
