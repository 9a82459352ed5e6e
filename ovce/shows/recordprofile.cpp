#include "registryprofile.h"

#include "ovce_dict/tables/HIDOVI.h"
#include "ovce_dict/tables/KZAPO_NS.h"
#include "ovce_dict/tables/KZAPO_N_NS.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/PODPOR_O.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "common/registry/rolemap.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// The made-up show data of the commission record's hidden fill: scores 5, the
// young animals' weight from the register, the weights kept by breed group,
// category and age, the wool.
common::shows::ShowDataFill showDataFill()
{
    common::shows::ShowDataFill f;
    f.score = 5;
    f.afterWeaning = 0.2;
    f.weanedLow = -1;
    f.weanedHigh = 2;
    f.fromBirth = 0.3;
    f.bornLow = -1;
    f.bornHigh = 1;
    f.youngCap = 65;
    f.cappedLow = 620;
    f.cappedHigh = 680;
    f.yearOldBelow = 60;
    f.yearOldLow = 600;
    f.yearOldHigh = 650;
    f.twoYearsBelow = 66;
    f.twoYearsLow = 660;
    f.twoYearsHigh = 700;
    f.addLow = 1;
    f.addHigh = 2;
    f.noneLow = 31;
    f.noneHigh = 34;
    f.lateMonth = 10;
    // Per age band, for the groups W/V, I/R, C/Č and S: the bounds kept, the
    // draw or the growth from a base (a young animal up to a year).
    struct Cell
    {
        double low, high;
        int drawLow, drawHigh;
        double base = 0, perDay = 0;
    };
    struct Band
    {
        QList<int> categories;
        int from, to;
        Cell cells[4];
    };
    const Band bands[] = {
        {{2}, 31, 60, {{13, 15, 13, 15}, {14, 16, 14, 16}, {13, 15, 13, 15}, {14, 16, 15, 17}}},
        {{2}, 61, 90, {{22, 25, 0, 0, 22, 0.1}, {23, 26, 0, 0, 23, 0.1}, {22, 25, 0, 0, 22, 0.1}, {24, 27, 0, 0, 24, 0.1}}},
        {{2}, 91, 180,
         {{30, 35, 0, 0, 30, 0.05555}, {32, 37, 0, 0, 32, 0.05555}, {25, 30, 0, 0, 25, 0.05555}, {32, 37, 0, 0, 32, 0.05555}}},
        {{2}, 181, 365,
         {{55, 60, 0, 0, 55, 0.02777}, {50, 55, 0, 0, 50, 0.02777}, {45, 50, 0, 0, 45, 0.02777}, {55, 60, 0, 0, 55, 0.02777}}},
        {{1, 2}, 366, 730, {{65, 70, 65, 70}, {60, 65, 60, 65}, {55, 60, 55, 60}, {70, 75, 70, 75}}},
        {{1, 2}, 731, 1095, {{70, 75, 70, 75}, {70, 75, 70, 75}, {60, 70, 60, 70}, {75, 80, 75, 80}}},
        {{1, 2}, 1096, 0, {{75, 90, 75, 90}, {75, 80, 75, 80}, {70, 80, 70, 80}, {80, 100, 80, 100}}},
        {{3}, 366, 730, {{75, 95, 75, 95}, {70, 90, 70, 90}, {80, 100, 80, 100}, {85, 95, 85, 95}}},
        {{3}, 731, 1095, {{125, 140, 125, 140}, {100, 120, 100, 120}, {100, 120, 100, 120}, {100, 130, 100, 130}}},
        {{3}, 1096, 0, {{140, 160, 140, 160}, {120, 140, 120, 140}, {120, 130, 120, 130}, {130, 160, 130, 160}}},
    };
    const QString groups[] = {u"WV"_s, u"IR"_s, u"CČ"_s, u"S"_s};
    for (const Band &band : bands)
        for (int g = 0; g < 4; ++g) {
            const Cell &c = band.cells[g];
            f.weights << common::shows::WeightLine{groups[g], band.categories, band.from, band.to, c.low, c.high,
                                                   c.drawLow, c.drawHigh, c.base, c.perDay};
        }
    return f;
}

} // namespace

common::shows::FlockRecordProfile recordProfile()
{
    using common::column;
    using G = Ovce::F;
    using I = KZAPO_NS::F;
    using H = KZAPO_N_NS::F;
    common::shows::FlockRecordProfile p;
    p.heads = {common::label(KZAPO_N_NS::def()), column(H::GODINA), column(H::OZNAKA), column(H::SH_VLASNIKA),
               column(H::RASA), column(H::DATUM), column(H::DATUMSTRIZE), column(H::GOTOV)};
    p.items = {.table = common::label(KZAPO_NS::def()),
               .year = column(I::GODINA),
               .mark = column(I::OZNAKA),
               .category = column(I::VRSTA),
               .breed = column(I::RASA),
               .number = column(I::REDBR),
               .tattoo = column(I::TETOVIR),
               .identifier = column(I::ID),
               .book = column(I::HB),
               .birthDay = column(I::DATUMR),
               .registerText = column(I::REGBR),
               .sireTattoo = column(I::TETOVIR_O),
               .damTattoo = column(I::TETOVIR_M),
               .sireBook = column(I::HB_O),
               .damBook = column(I::HB_M),
               .sire = column(I::ID_O),
               .dam = column(I::ID_M),
               .weight = column(I::MASA),
               .production = column(I::VUNA_MLEKO),
               .klass = column(I::KLASA),
               .sex = column(I::POL),
               .lastBirth = column(I::DATUM_PJ),
               .listMark = column(I::BR_MLIST),
               .owner = column(I::SH_VLASNIKA),
               .place = column(I::SH_MESTA),
               .office = column(I::SH_ROO),
               .oldIdentifier = column(I::STARI_ID),
               .retagDay = column(I::DATUM_REMARK),
               .typeScore = column(I::OCENATIP),
               .formScore = column(I::OCENAOBLIK),
               .holding = column(I::HID),
               .holdingAddress = column(I::HIDADRESA),
               .holdingPlace = column(I::HIDMESTO),
               .measures = {column(I::VG1), column(I::DT1), column(I::SG1), column(I::DG1), column(I::OBIM1),
                            column(I::OBIMGRUDI1), column(I::SIRINAKARLICE1), column(I::OBIMTESTISA1)},
               .horns = column(I::ROGOVI1)};
    p.animals = registryShowProfile().animals;
    p.register_ = {.culledDay = column(G::DATUMIZL),
                   .excluded = column(G::IZBACISASMOTRE),
                   .breed = column(G::RASA),
                   .book = column(G::HB),
                   .registerNumber = column(G::BROJ_REGISTRA),
                   .registerYear = column(G::GODREG),
                   .sireTattoo = column(G::TETOVIR_O),
                   .damTattoo = column(G::TETOVIR_M),
                   .sire = column(G::O_ID),
                   .dam = column(G::M_ID),
                   .sireBook = column(G::O_HB),
                   .damBook = column(G::M_HB),
                   .sireSire = column(G::OO),
                   .sireDam = column(G::OM),
                   .damSire = column(G::MO),
                   .damDam = column(G::MM),
                   .retagDay = column(G::DATUM_REMARK),
                   .oldIdentifier = column(G::STARI_ID),
                   .formScore = column(G::OCENAOBLIK),
                   .holding = column(G::HID),
                   .birthWeight = column(G::TEZINAJAG),
                   .weaningDay = column(G::DATUMZALUCENJA),
                   .weaningWeight = column(G::TEZINAZALUC),
                   .formProduction = {}};
    p.production = registryShowProfile().production;
    p.ancestors = {common::label(PODPOR_O::def()), column(PODPOR_O::F::TETOVIR), column(PODPOR_O::F::O),
                   column(PODPOR_O::F::M), column(PODPOR_O::F::ID), column(PODPOR_O::F::HB)};
    p.births = {common::label(PJAG::def()), column(PJAG::F::IDM), column(PJAG::F::SH_VLASNIKA),
                column(PJAG::F::TETOVIR_M), column(PJAG::F::DATUM)};
    p.owners = {common::label(VLASNICI::def()), column(VLASNICI::F::SH_VLASNIKA), column(VLASNICI::F::SH_MESTA)};
    p.places = {common::label(MESTA::def()), column(MESTA::F::SH_MESTA), column(MESTA::F::SH_SLUZBE)};
    p.holdings = {common::label(HIDOVI::def()), column(HIDOVI::F::SH_VLASNIKA), column(HIDOVI::F::HID),
                  column(HIDOVI::F::HIDADRESA), column(HIDOVI::F::HIDMESTO)};
    p.grownFemale = 1;
    p.young = 2;
    p.grownMale = 3;
    p.youngMaleAge = 365;
    p.maleSex = u"M"_s;
    p.defaultClass = u"I"_s;
    p.shearingLatest = 10;
    p.shearingEarliest = 20;
    p.fill = showDataFill();
    return p;
}

} // namespace ovce
