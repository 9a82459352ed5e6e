// Goveda's calving register over 2,000,000 calvings against the raw engine on
// the same SQLite file (bench/support/cattlecalvings.h). KnjigaRegistra's own list (its declaration: six tables
// joined, the book and the period as its filter, the register order, the
// count UKGRLA by the database) opens a year of one book (about 10,000
// calvings), compared with the raw keyset query of the same first page (same
// joins, columns, order and condition) plus its COUNT(*): target 1.5 times.
// The register export writes the book's 100,000 calvings of ten years in
// register order, compared with one raw query over the same joins writing the
// same 23 values a line: target 2 times. The file is built once in the build
// folder (bench-data-goveda-calvings/).

#include "bench/support/cattlecalvings.h"
#include "goveda/calvings/calvingregister.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"

#include <QtWidgets/QApplication>

namespace {

namespace cr = benchsupport::calvings;

struct Program
{
    using GRLA = goveda::GRLA;
    using Promene = goveda::Promene;
    using VLASNICI = goveda::VLASNICI;
    using MESTA = goveda::MESTA;
    using Asist = goveda::Asist;
    using Sluzbe = goveda::Sluzbe;
    using Knjige = goveda::Knjige;
    using BIKOVI = goveda::BIKOVI;
    using Trezor = goveda::Trezor;
    static constexpr bool kDistricts = true;
    static constexpr bool kPrefixed = true;   // TOV_GRLA, ...
    static constexpr const char *breed = "SIMENTALAC";
    static constexpr const char *rawExportCondition =
        "WHERE t0.DATUM_T >= ? AND t0.DATUM_T <= ? AND t0.KNJIGA = ? ORDER BY t0.KNJIGA, t0.GODREG, t0.REGBR, t0.RECID";
    static const data::Dictionary &dictionary() { return goveda::dictionary(); }
    static QString folder() { return QStringLiteral("bench-data-goveda-calvings"); }
    static ui::ListDeclaration registerListDeclaration(data::Session *s) { return goveda::registerListDeclaration(s); }
    static const common::RegisterTables &exportTables() { return goveda::govedaRegister().tables; }
    static common::RegisterExportRequest exportRequest()
    {
        // The whole of book B05 (every twentieth calving of ten years): 100,000 calvings.
        common::RegisterExportRequest request{QStringLiteral("PSS"), QStringLiteral("Knjiga 5"), cr::kFirstDay,
                                              cr::kFirstDay + 3653, QString()};
        request.book = QStringLiteral("B05");
        request.registerOrder = true;
        return request;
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
