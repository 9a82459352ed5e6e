// Ovce's lambing-register and culled-sheep e-reports of a year sent to the
// central database over 2,000,000 lambings of 400,000 ewes (100,000 rams,
// 5,000 owners), against the raw engine on the same SQLite file: the send of
// the request period (its tables opened, its transaction, the culled sheep's
// work table and its lettered statements, the organisation's rows of the
// period deleted, one INSERT ... SELECT, the period's stamp, the count of the
// rows the joins left out) against the same statements run as plain prepared
// queries in one transaction. Target: within 1.5 times the raw run. The file
// is built once in the build folder (bench-data-ovce-ereports/).

#include "bench/support/flockereports.h"
#include "ovce/ereports/builders.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/EIIZLUCEN_O.h"
#include "ovce_dict/tables/EIREGO.h"
#include "ovce_dict/tables/EIZAHTEVOOO.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

struct Sheep
{
    using PJAG = ovce::PJAG;
    using Ovce = ovce::Ovce;
    using VLASNICI = ovce::VLASNICI;
    using MESTA = ovce::MESTA;
    using Sluzbe = ovce::Sluzbe;
    using Rase = ovce::Rase;
    using PEDO = ovce::PEDO;
    using EIZAHTEVOOO = ovce::EIZAHTEVOOO;
    static constexpr int kOwners = 5000;
    static constexpr int kFemales = 400000;
    static constexpr int kMales = 100000;
    static constexpr int kBirths = 2000000;
    static QList<const data::TableDef *> workTables() { return {&ovce::EIREGO::def(), &ovce::EIIZLUCEN_O::def()}; }
    static QList<const char *> kinds() { return {"2", "I"}; }
    static QString species() { return QStringLiteral("Ovce"); }
    static const common::ereports::Organisation &organisation()
    {
        static const common::ereports::Organisation o{QStringLiteral("OOO Ovčar Kulpin"), QStringLiteral("M12")};
        return o;
    }
    static const data::Dictionary &dictionary() { return ovce::dictionary(); }
    static QString folder() { return QStringLiteral("bench-data-ovce-ereports"); }
    static inline std::unique_ptr<data::Session> session;
};

namespace e = benchsupport::ereports;

void send(benchmark::State &state, const char *kind)
{
    e::send(state, e::bigSession<Sheep>(), ovce::ereports::requestProfile(), Sheep::organisation(), kind);
}

void rawSend(benchmark::State &state, const char *kind)
{
    e::rawSend(state, e::bigSession<Sheep>(), ovce::ereports::requestProfile(), Sheep::organisation(), kind);
}

void BM_RegisterSend(benchmark::State &state) { send(state, "2"); }
void BM_RawRegisterSend(benchmark::State &state) { rawSend(state, "2"); }
void BM_CulledSend(benchmark::State &state) { send(state, "I"); }
void BM_RawCulledSend(benchmark::State &state) { rawSend(state, "I"); }

BENCHMARK(BM_RegisterSend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawRegisterSend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CulledSend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawCulledSend)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::ereports::runBenchmarks(argc, argv, Sheep::session);
}
