// Koze's culled-goat e-report of a year sent to the central database over
// 100,000 goats (80,000 does, 20,000 bucks, 2,000 owners) and 500,000 kids,
// against the raw engine on the same SQLite file: the send of the request
// period (its tables opened, its transaction, the work table and its lettered
// statements, the organisation's rows of the period deleted, one
// INSERT ... SELECT, the period's stamp, the count of the rows the joins left
// out) against the same statements run as plain prepared queries in one
// transaction. Target: within 1.5 times the raw run. The file is built once in
// the build folder (bench-data-koze-ereports/).

#include "bench/support/flockereports.h"
#include "koze/ereports/builders.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/EIIZLUCEN_O.h"
#include "koze_dict/tables/EIZAHTEVOOO.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PEDO.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

namespace {

struct Goats
{
    using PJAG = koze::PJAG;
    using Ovce = koze::Ovce;
    using VLASNICI = koze::VLASNICI;
    using MESTA = koze::MESTA;
    using Sluzbe = koze::Sluzbe;
    using Rase = koze::Rase;
    using PEDO = koze::PEDO;
    using EIZAHTEVOOO = koze::EIZAHTEVOOO;
    static constexpr int kOwners = 2000;
    static constexpr int kFemales = 80000;
    static constexpr int kMales = 20000;
    static constexpr int kBirths = 500000;
    static QList<const data::TableDef *> workTables() { return {&koze::EIIZLUCEN_O::def()}; }
    static QList<const char *> kinds() { return {"I"}; }
    static QString species() { return QStringLiteral("Koze"); }
    static const common::ereports::Organisation &organisation()
    {
        static const common::ereports::Organisation o{QStringLiteral("OOO Kozar Kulpin"), QStringLiteral("M12")};
        return o;
    }
    static const data::Dictionary &dictionary() { return koze::dictionary(); }
    static QString folder() { return QStringLiteral("bench-data-koze-ereports"); }
    static inline std::unique_ptr<data::Session> session;
};

namespace e = benchsupport::ereports;

void send(benchmark::State &state, const char *kind)
{
    e::send(state, e::bigSession<Goats>(), koze::ereports::requestProfile(), Goats::organisation(), kind);
}

void rawSend(benchmark::State &state, const char *kind)
{
    e::rawSend(state, e::bigSession<Goats>(), koze::ereports::requestProfile(), Goats::organisation(), kind);
}

void BM_CulledSend(benchmark::State &state) { send(state, "I"); }
void BM_RawCulledSend(benchmark::State &state) { rawSend(state, "I"); }

BENCHMARK(BM_CulledSend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawCulledSend)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::ereports::runBenchmarks(argc, argv, Goats::session);
}
