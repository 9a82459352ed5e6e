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
#include "common/shows/flockshowfill.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// The made-up show data of the commission record's hidden fill: the flock's
// scores and weights, and the wool.
common::shows::ShowDataFill showDataFill()
{
    common::shows::ShowDataFill f = common::shows::flockShowDataFill();
    f.addLow = 1;
    f.addHigh = 2;
    f.noneLow = 31;
    f.noneHigh = 34;
    f.lateMonth = 10;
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
