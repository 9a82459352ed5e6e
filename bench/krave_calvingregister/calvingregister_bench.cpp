// The calving register over 2,000,000 calvings against the raw engine on the
// same SQLite file (bench/support/cattlecalvings.h). KnjigaRegistra's own list (its declaration: five tables
// joined, the book and the period as its filter, the register order, the
// count UKGRLA by the database) opens a year of one book (about 10,000 calvings),
// compared with the raw keyset query of the same first page (same joins,
// columns, order and condition) plus its COUNT(*): target 1.5 times. The
// register export writes the 100,000 calvings of half a year, compared with
// one raw query over the same joins writing the same 23 values a line: target
// 2 times. The file is built once in the build folder (bench-data-calvingregister/).

#include "bench/support/cattlecalvings.h"
#include "krave/calvingregister/calvingregister.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "krave_dict/reproduction.h"

#include <QtWidgets/QApplication>

namespace {

namespace cr = benchsupport::calvings;

struct Program
{
    using GRLA = krave::GRLA;
    using Promene = krave::Promene;
    using VLASNICI = krave::VLASNICI;
    using MESTA = krave::MESTA;
    using Asist = krave::Asist;
    using Sluzbe = krave::Sluzbe;
    using Knjige = krave::Knjige;
    using BIKOVI = krave::BIKOVI;
    static constexpr bool kDistricts = false;
    static constexpr bool kPrefixed = false;
    static constexpr const char *breed = "HF";
    static constexpr const char *rawExportCondition =
        "WHERE t0.DATUM_T >= ? AND t0.DATUM_T <= ? ORDER BY t0.DATUM_T, t0.RECID COLLATE HB_SR";
    static const data::Dictionary &dictionary() { return krave::dictionary(); }
    static QString folder() { return QStringLiteral("bench-data-calvingregister"); }
    static ui::ListDeclaration registerListDeclaration(data::Session *s) { return krave::registerListDeclaration(s); }
    static const common::RegisterTables &exportTables() { return krave::kraveRegister().tables; }
    static common::RegisterExportRequest exportRequest()
    {
        // Calvings 1,000,000 to 1,099,999 fall on these days (ten years over two million).
        const qint32 from = cr::kFirstDay + qint32(qint64(1000000) * 3653 / cr::kCalvings);
        const qint32 to = cr::kFirstDay + qint32(qint64(1099999) * 3653 / cr::kCalvings);
        return {QStringLiteral("PSS"), QStringLiteral("Knjiga 5"), from, to, QString()};
    }
};


void BM_ListOpenYear(benchmark::State &state) { cr::listOpenYear<Program>(state); }
void BM_RawOpenYear(benchmark::State &state) { cr::rawOpenYear<Program>(state); }
void BM_Export(benchmark::State &state) { cr::registerExport<Program>(state); }
void BM_RawExport(benchmark::State &state) { cr::rawRegisterExport<Program>(state); }

BENCHMARK(BM_ListOpenYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOpenYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawExport)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::calvings::runBenchmarks(argc, argv);
}
