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

struct Program
{
    using Animals = koze::Ovce;
    using Births = koze::PJAG;
    static constexpr int kAnimals = 300000;
    static constexpr int kBirthNumbers = 1333334;   // three in four of them kidding rows: 1,000,000
    static const data::Dictionary &dictionary() { return koze::dictionary(); }
    static QString folder() { return u"bench-data-koze-pedigree"_s; }
    static QString breed() { return u"SANSKA"_s; }
    static QString copy() { return u"KOZE_POCETNO"_s; }
    static const common::PedigreeLinkDeclaration &links() { return koze::goatPedigreeLinks(); }
    static inline std::unique_ptr<data::Session> session;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return benchsupport::pedigree::runBenchmarks<Program>(argc, argv);
}
