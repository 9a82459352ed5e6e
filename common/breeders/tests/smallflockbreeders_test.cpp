// The breeders list over the small flock: sheep keyed on ACS counted into a
// work table of the flock's own, by herd-book number and breed group, the
// culled ones left out; every breed or one breed asked for; a profile without
// the owner's column refused.

#include "common/breeders/breederslist.h"
#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/SHW_SPISAK.h"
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
            const char *acs, *owner, *breed, *book, *status;
        } sheep[] = {
            {"RS100", "001", "PRAMENKA", "HB1", ""},
            {"RS101", "001", "PRAMENKA SJENICKA", "", ""},
            {"RS102", "001", "VIRTEMBERG", "", ""},
            {"RS103", "001", "PRAMENKA", "HB3", "I"},
            {"RS200", "002", "ILDFRANS", "HB9", ""},
        };
        for (const auto &s : sheep)
            datatest::insertRow<Ovce>(*session, [&s](Ovce &o) {
                o.ACS = QString::fromLatin1(s.acs);
                o.SH_VLASNIKA = QString::fromLatin1(s.owner);
                o.RASA = QString::fromLatin1(s.breed);
                o.HB = QString::fromLatin1(s.book);
                o.STATUS = QString::fromLatin1(s.status);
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

INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockBreeders, HB_ENGINES);

} // namespace
