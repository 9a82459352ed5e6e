// OvnoviBezPotomstva (the rams older than two years without offspring) over
// 200,000 rams and 3,000,000 lambings, against the raw engine on the same
// SQLite file (bench/support/flocklicences.h).
// - BM_WithoutOffspring: the window's preparation and opening;
// - BM_RawWithoutOffspring: the same statements sent straight on the connection.
// Target: within 1.5 times the raw queries.
// The file is built once in the build folder (bench-data-ovce-licensing/).

#include "bench/support/flocklicences.h"
#include "ovce/licensing/licensingprocedures.h"
#include "families/flock/shows/flocklicensing.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/TSQLVAR.h"
#include "ovce_dict/tables/VLASNICI.h"

#include <QtWidgets/QApplication>

namespace {

struct Sheep
{
    using Ovce = ovce::Ovce;
    using PJAG = ovce::PJAG;
    using VLASNICI = ovce::VLASNICI;
    using MESTA = ovce::MESTA;
    using Sluzbe = ovce::Sluzbe;
    using TSQLVAR = ovce::TSQLVAR;
    static const data::Dictionary &dictionary() { return ovce::dictionary(); }
    static const common::shows::LicenceListProfile &profile() { return ovce::licensingProfiles().licences; }
    static QString folder() { return QStringLiteral("bench-data-ovce-licensing"); }
    static inline std::unique_ptr<data::Session> session;
};

void BM_WithoutOffspring(benchmark::State &state) { benchsupport::licences::withoutOffspring<Sheep>(state); }
void BM_RawWithoutOffspring(benchmark::State &state) { benchsupport::licences::rawWithoutOffspring<Sheep>(state); }

BENCHMARK(BM_WithoutOffspring)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawWithoutOffspring)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Sheep::session.reset();
    benchmark::Shutdown();
    return 0;
}
