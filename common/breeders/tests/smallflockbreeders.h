/*
 * Seeds a small database for each test and pairs it with a profile that maps the breeders list's
 * roles to this dictionary's tables and columns. flockProfile() touches no session, so a test can
 * change its copy before filling the list. SetUp() writes owners, sheep and breeds, and leaves the
 * work table to the fill under test. The expected counts depend on the sheep rows, the culled
 * status and the breed groups together, so a change to one of them has to be carried through to
 * the tests.
 */
#pragma once
// The small flock the breeders' tests run over (SmallFlockBreeders): sheep
// keyed on ACS of two owners, their breeds, and the flock's breeders profile
// over its own work table (flockProfile()).

#include "common/breeders/breederslist.h"
#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/Rase.h"
#include "smallherd_dict/tables/SHW_SPISAK.h"
#include "smallherd_dict/tables/Sluzbe.h"
#include "smallherd_dict/tables/VLASNICI.h"

namespace breederstest {

using namespace smallherd;
using namespace Qt::StringLiterals;
namespace br = common::breeders;
using br::column;

inline br::BreedersProfile flockProfile()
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
    // PRAM gathers both PRAMENKA and PRAMENKA SJENICKA, so owner 001 has 2 there and 1 under
    // VIRTEMBERG. ILDFRANS fits neither named group: owner 002's sheep shows only in SVE_RASE.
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
        // A skip or fatal failure in the base SetUp() returns only from that function, so it is
        // tested again here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *owner : {"001", "002"})
            datatest::insertRow<VLASNICI>(*session, [owner](VLASNICI &v) { v.SH_VLASNIKA = QString::fromLatin1(owner); });
        // For owner 001, RS100 has a book number, RS101 and RS102 have none: 1 with, 2 without, 3
        // in all. RS103 has one too but carries the culled status, so counting it would show at
        // once as 2 with a book and 4 in all.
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
                // The sex is read as UTF-8 because "Ž" takes two bytes there; fromLatin1 would
                // turn it into two characters.
                o.POL = QString::fromUtf8(s.sex);
            });
        int number = 0;
        for (const char *breed : {"PRAMENKA", "PRAMENKA SJENICKA", "VIRTEMBERG", "ILDFRANS"})
            datatest::insertRow<Rase>(*session, [&](Rase &r) {
                r.RASA = QString::fromLatin1(breed);
                // The counter lives outside the loop, so the breeds get the distinct numbers 1 to
                // 4 in the order listed.
                r.IDRASE = qint16(++number);
            });
    }
};

} // namespace breederstest
