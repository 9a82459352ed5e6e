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

struct Program
{
    using Animals = ovce::Ovce;
    using Births = ovce::PJAG;
    static constexpr int kAnimals = 200000;
    static constexpr int kBirthNumbers = kAnimals - 2000;
    static const data::Dictionary &dictionary() { return ovce::dictionary(); }
    static QString folder() { return u"bench-data-ovce-pedigree"_s; }
    static QString breed() { return u"PRAMENKA"_s; }
    static QString copy() { return u"OVCE_POCETNO"_s; }
    static const common::PedigreeLinkDeclaration &links() { return ovce::sheepPedigreeLinks(); }
    static inline std::unique_ptr<data::Session> session;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return benchsupport::pedigree::runBenchmarks<Program>(argc, argv);
}
