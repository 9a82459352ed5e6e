// The breeders list over the small flock: sheep keyed on ACS counted into a
// work table of the flock's own, by herd-book number and breed group, the
// culled ones left out; every breed or one breed asked for; a profile without
// the owner's column refused.

#include "common/breeders/breederslist.h"
#include "common/breeders/breedersxml.h"
#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/Rase.h"
#include "smallherd_dict/tables/SHW_SPISAK.h"
#include "smallherd_dict/tables/Sluzbe.h"
#include "smallherd_dict/tables/VLASNICI.h"

namespace {

using namespace smallherd;
using namespace Qt::StringLiterals;
namespace br = common::breeders;
using br::column;

br::BreedersProfile flockProfile()
{
    br::BreedersProfile p;
    using W = SHW_SPISAK::F;
    p.work.table = QString::fromLatin1(SHW_SPISAK::def().label);
    p.work.serial = column(W::RED);
    p.work.owner = column(W::VLASNIK);
    p.work.adultWithBook = column(W::OVCE_HB);
    p.work.adultWithoutBook = column(W::OVCE_BEZ);
    p.work.total = column(W::SVE);
    using O = Ovce::F;
    // No young females apart, no register mark, no way of keeping.
    p.animals.table = QString::fromLatin1(Ovce::def().label);
    p.animals.identifier = column(O::ACS);
    p.animals.owner = column(O::SH_VLASNIKA);
    p.animals.breed = column(O::RASA);
    p.animals.status = column(O::STATUS);
    p.animals.book = column(O::HB);
    p.owners.table = QString::fromLatin1(VLASNICI::def().label);
    p.owners.code = column(VLASNICI::F::SH_VLASNIKA);
    p.culledStatus = u"I"_s;
    p.breeds = {{column(W::PRAMENKE), QString(), u"PRAM"_s, true},
                {column(W::VIRTEMBERG), QString(), u"VIRTEMBERG"_s},
                {column(W::SVE_RASE), QString(), QString()}};
    return p;
}

class SmallFlockBreeders : public datatest::DatabaseTest
{
protected:
    SmallFlockBreeders() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *owner : {"001", "002"})
            datatest::insertRow<VLASNICI>(*session, [owner](VLASNICI &v) { v.SH_VLASNIKA = QString::fromLatin1(owner); });
        const struct
        {
            const char *acs, *owner, *breed, *book, *status, *sex;
        } sheep[] = {
            {"RS100", "001", "PRAMENKA", "HB1", "", "Ž"},
            {"RS101", "001", "PRAMENKA SJENICKA", "", "", "Ž"},
            {"RS102", "001", "VIRTEMBERG", "", "", "M"},
            {"RS103", "001", "PRAMENKA", "HB3", "I", "Ž"},
            {"RS200", "002", "ILDFRANS", "HB9", "", "Ž"},
        };
        for (const auto &s : sheep)
            datatest::insertRow<Ovce>(*session, [&s](Ovce &o) {
                o.ACS = QString::fromLatin1(s.acs);
                o.SH_VLASNIKA = QString::fromLatin1(s.owner);
                o.RASA = QString::fromLatin1(s.breed);
                o.HB = QString::fromLatin1(s.book);
                o.STATUS = QString::fromLatin1(s.status);
                o.POL = QString::fromUtf8(s.sex);
            });
        int number = 0;
        for (const char *breed : {"PRAMENKA", "PRAMENKA SJENICKA", "VIRTEMBERG", "ILDFRANS"})
            datatest::insertRow<Rase>(*session, [&](Rase &r) {
                r.RASA = QString::fromLatin1(breed);
                r.IDRASE = qint16(++number);
            });
    }
};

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
        const br::FillOutcome r = br::fillBreedersList(*session, flockProfile(), {0, QString::fromLatin1(c.breed)});
        ASSERT_TRUE(r) << br::fillFailureText(r).toStdString();
        EXPECT_EQ(rows(u"SELECT VLASNIK, RED, OVCE_HB, OVCE_BEZ, SVE, PRAMENKE, VIRTEMBERG, SVE_RASE FROM {SHW_SPISAK} "
                       "ORDER BY VLASNIK"_s),
                  c.rows)
            << c.breed;
    }
}

TEST_P(SmallFlockBreeders, AProfileWithoutTheOwnersColumnIsRefused)
{
    br::BreedersProfile p = flockProfile();
    p.work.owner.clear();
    const br::FillOutcome r = br::fillBreedersList(*session, p, {});
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.result.text().contains(u"work.owner"_s)) << r.result.text().toStdString();
}

// The file's counts of the listed owners by central breed number: the ram
// among the males as well as among the adults (the flock keeps no young
// females apart), the culled ewe left out.
TEST_P(SmallFlockBreeders, TheFilesStockIsCountedFromTheFlock)
{
    ASSERT_TRUE(br::fillBreedersList(*session, flockProfile(), {0, QString()}));
    br::BreedersXmlProfile p;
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
    br::StockCounts counts;
    ASSERT_TRUE(br::countStock(*session, p, 0, counts));
    auto count = [&counts](const char *owner, int breed, br::StockClass c) {
        return counts.value(QString::fromLatin1(owner)).value(breed, br::BreedCounts{})[c];
    };
    EXPECT_EQ(count("001", 1, br::Adult), 1);
    EXPECT_EQ(count("001", 2, br::Adult), 1);
    EXPECT_EQ(count("001", 3, br::Adult), 1);
    EXPECT_EQ(count("001", 3, br::Bulls), 1);
    EXPECT_EQ(count("001", 1, br::Bulls), 0);
    EXPECT_EQ(count("002", 4, br::Adult), 1);
    p.maleSex.clear();
    EXPECT_FALSE(br::countStock(*session, p, 0, counts));
}

INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockBreeders, HB_ENGINES);

} // namespace
