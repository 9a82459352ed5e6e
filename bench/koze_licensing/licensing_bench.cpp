// Koze's OvnoviBezPotomstva (the bucks older than two years without offspring) over
// 200,000 bucks and 3,000,000 kiddings, against the raw engine on the same
// SQLite file (bench/support/flocklicences.h).
// - BM_WithoutOffspring: the window's preparation and opening;
// - BM_RawWithoutOffspring: the same statements sent straight on the connection.
// Target: within 1.5 times the raw queries.
// The file is built once in the build folder (bench-data-koze-licensing/).

#include "bench/support/flocklicences.h"
#include "families/flock/shows/flocklicensing.h"
#include "koze/licensing/licensingprocedures.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/TSQLVAR.h"
#include "koze_dict/tables/VLASNICI.h"

#include <QtWidgets/QApplication>

namespace {

struct Goats
{
    using Ovce = koze::Ovce;
    using PJAG = koze::PJAG;
    using VLASNICI = koze::VLASNICI;
    using MESTA = koze::MESTA;
    using Sluzbe = koze::Sluzbe;
    using TSQLVAR = koze::TSQLVAR;
    static const data::Dictionary &dictionary() { return koze::dictionary(); }
    static const common::shows::LicenceListProfile &profile() { return koze::licensingProfiles().licences; }
    static QString folder() { return QStringLiteral("bench-data-koze-licensing"); }
    static inline std::unique_ptr<data::Session> session;
};

void BM_WithoutOffspring(benchmark::State &state) { benchsupport::licences::withoutOffspring<Goats>(state); }
void BM_RawWithoutOffspring(benchmark::State &state) { benchsupport::licences::rawWithoutOffspring<Goats>(state); }

BENCHMARK(BM_WithoutOffspring)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawWithoutOffspring)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Goats::session.reset();
    benchmark::Shutdown();
    return 0;
}
