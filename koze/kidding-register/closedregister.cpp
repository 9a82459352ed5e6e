#include "closedregister.h"

#include "common/calvingregister/breedregisterwindows.h"

using namespace Qt::StringLiterals;

namespace koze {

const common::birthregister::BreedRegister &kiddingRegister()
{
    static const common::birthregister::BreedRegister r = [] {
        common::birthregister::BreedRegister reg;
        common::birthregister::RegisterTables &t = reg.profile.tables;
        t.births = {.table = u"PJAG"_s, .rowId = u"RECNO"_s, .birthDay = u"DATUM"_s, .owner = u"SH_VLASNIKA"_s,
                    .registerYear = u"GODREG"_s, .registerNumber = u"BROJ_REGISTRA"_s, .dam = u"IDM"_s,
                    .damTattoo = u"TETOVIR_M"_s, .newborn = u"ACS"_s, .tattoo = u"TETOVIR"_s, .newbornSex = u"POL"_s,
                    .serviceDay = u"DATUM_O"_s};
        t.animals = {.table = u"Ovce"_s, .identifier = u"ACS"_s, .owner = u"SH_VLASNIKA"_s,
                     .registerYear = u"GODREG"_s, .registerNumber = u"BROJ_REGISTRA"_s, .tattoo = u"TETOVIR"_s};
        reg.roles = {.breed = u"RASA"_s, .orderOwner = u"REGVLASNIK"_s, .remark = u"MANA"_s,
                     .excludedMarks = {u"X"_s}, .tattooedMarks = {u"+"_s}};
        return reg;
    }();
    return r;
}

common::RegisterBooks kiddingBreedEntry()
{
    common::RegisterBooks breeds = common::registerBooks({.table = u"Rase"_s, .key = u"PO_RASI"_s, .code = u"RASA"_s,
                                                          .name = u"RASA"_s});
    breeds.picker = u"BrowseRase"_s;
    breeds.codeWidth = 25;
    breeds.upperCase = false;
    return breeds;
}

void registerClosedRegisterWindows(ui::ProcedureRegistry &registry)
{
    common::registerBreedRegisterWindows(
        registry, {.reg = [] { return kiddingRegister(); },
                   .breeds = kiddingBreedEntry(),
                   .texts = {.closingTitle = u"ZAKLJUČIVANJE REGISTRA JARENJA"_s,
                             .deletionTitle = u"BRISANJE REGISTRA JARENJA"_s,
                             .copyText = u"Upis brojeva registra u matičnu evidenciju koza"_s,
                             .copiedMessage = u"Upisani su brojevi registara u maticnu evidenciju iz registra jarenja."_s,
                             .tattooTitle = u"DODELA TETOVIR BROJEVA (KOZE)"_s}});
}

} // namespace koze
