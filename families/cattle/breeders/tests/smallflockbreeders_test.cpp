// The breeders file's stock over the small flock, on each engine
// (common/breeders/tests/smallflockbreeders.h): the listed owners' animals
// counted by central breed number and class.

#include "common/breeders/breederslist.h"
#include "families/cattle/breeders/breedersxml.h"
#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/Rase.h"
#include "smallherd_dict/tables/SHW_SPISAK.h"
#include "smallherd_dict/tables/Sluzbe.h"
#include "smallherd_dict/tables/VLASNICI.h"
#include "common/breeders/tests/smallflockbreeders.h"

namespace {

using namespace breederstest;

// The file's counts of the listed owners by central breed number: the ram
// among the males as well as among the adults (the flock keeps no young
// females apart), the culled ewe left out.
TEST_P(SmallFlockBreeders, TheFilesStockIsCountedFromTheFlock)
{
    ASSERT_TRUE(br::fillBreedersList(*session, flockProfile(), {0, QString()}));
    cattle::breeders::BreedersXmlProfile p;
    p.work = QString::fromLatin1(SHW_SPISAK::def().label);
    p.workOwner = column(SHW_SPISAK::F::VLASNIK);
    using O = Ovce::F;
    p.animals = {QString::fromLatin1(Ovce::def().label), column(O::ACS), column(O::SH_VLASNIKA), column(O::RASA),
                 column(O::STATUS), column(O::DATUM), column(O::POL), QString()};
    p.breeds = {QString::fromLatin1(Rase::def().label), column(Rase::F::RASA), column(Rase::F::IDRASE)};
    p.owners.table = QString::fromLatin1(VLASNICI::def().label);
    p.owners.code = column(VLASNICI::F::SH_VLASNIKA);
    p.owners.place = column(VLASNICI::F::SH_MESTA);
    p.places = {QString::fromLatin1(MESTA::def().label), column(MESTA::F::SH_MESTA), column(MESTA::F::SH_SLUZBE),
                column(MESTA::F::NAZIV), QString()};
    p.offices = {QString::fromLatin1(Sluzbe::def().label), column(Sluzbe::F::SH_SLUZBE), column(Sluzbe::F::NAZIV)};
    p.culledStatus = u"I"_s;
    p.maleSex = u"M"_s;
    p.countBulls = true;
    p.ageDays = {100, 200, 300};
    p.classElements = {u"ovce"_s, u"ovnovi"_s, u"s"_s, u"z3"_s, u"z2"_s, u"z1"_s, u"j"_s, u"m2"_s, u"m1"_s, u"mj"_s};
    p.root = u"odgajivaci"_s;
    p.element = u"odgajivac"_s;
    p.totalElement = u"ukupno"_s;
    cattle::breeders::StockCounts counts;
    ASSERT_TRUE(cattle::breeders::countStock(*session, p, 0, counts));
    auto count = [&counts](const char *owner, int breed, cattle::breeders::StockClass c) {
        return counts.value(QString::fromLatin1(owner)).value(breed, cattle::breeders::BreedCounts{})[c];
    };
    EXPECT_EQ(count("001", 1, cattle::breeders::Adult), 1);
    EXPECT_EQ(count("001", 2, cattle::breeders::Adult), 1);
    EXPECT_EQ(count("001", 3, cattle::breeders::Adult), 1);
    EXPECT_EQ(count("001", 3, cattle::breeders::Bulls), 1);
    EXPECT_EQ(count("001", 1, cattle::breeders::Bulls), 0);
    EXPECT_EQ(count("002", 4, cattle::breeders::Adult), 1);
    p.maleSex.clear();
    EXPECT_FALSE(cattle::breeders::countStock(*session, p, 0, counts));
}


INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockBreeders, HB_ENGINES);

} // namespace
