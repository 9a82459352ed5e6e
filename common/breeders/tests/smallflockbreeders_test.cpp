// The breeders list over the small flock: sheep keyed on ACS counted into a
// work table of the flock's own, by herd-book number and breed group, the
// culled ones left out; every breed or one breed asked for; a profile without
// the owner's column refused.

#include "common/breeders/tests/smallflockbreeders.h"
#include "common/breeders/breederslist.h"
#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/Rase.h"
#include "smallherd_dict/tables/SHW_SPISAK.h"
#include "smallherd_dict/tables/Sluzbe.h"
#include "smallherd_dict/tables/VLASNICI.h"

namespace {

using namespace breederstest;

TEST_P(SmallFlockBreeders, TheFlocksAnimalsAreCountedIntoItsOwnWorkTable)
{
    const struct
    {
        const char *breed;
        QStringList rows;   // owner, serial, with and without a book, all, Pramenka, Württemberg, every breed
    } cases[] = {
        {"", {u"001|1|1|2|3|2|1|3"_s, u"002|1|1|0|1|0|0|1"_s}},
        {"VIRTEMBERG", {u"001|1|0|1|1|0|1|1"_s}},
    };
    for (const auto &c : cases) {
        const br::FillOutcome r = br::fillBreedersList(*session, breederstest::flockProfile(), {0, QString::fromLatin1(c.breed)});
        ASSERT_TRUE(r) << br::fillFailureText(r).toStdString();
        EXPECT_EQ(rows(u"SELECT VLASNIK, RED, OVCE_HB, OVCE_BEZ, SVE, PRAMENKE, VIRTEMBERG, SVE_RASE FROM {SHW_SPISAK} "
                       "ORDER BY VLASNIK"_s),
                  c.rows)
            << c.breed;
    }
}

TEST_P(SmallFlockBreeders, AProfileWithoutTheOwnersColumnIsRefused)
{
    br::BreedersProfile p = breederstest::flockProfile();
    p.work.owner.clear();
    const br::FillOutcome r = br::fillBreedersList(*session, p, {});
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.result.text().contains(u"work.owner"_s)) << r.result.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockBreeders, HB_ENGINES);

} // namespace
