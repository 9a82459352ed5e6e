#pragma once
// The kinship checks of a male (families/flock/registry/kinshipcheck.h) as the small
// ruminants' registers declare them over the shared layout: the register
// `Animals` and its second buffer `Males` by identifier (SrodstvoOvceID,
// TetovirSrodstvoID) and by owner and tattoo (SrodstvoOvce, TetovirSrodstvo),
// the male's picker IzaberiOvcuSrodstvo, the print IspisSrodstvaO, the owners
// with their places and offices joined for the register's query
// ("BrowseOvce"); an unknown ancestor is "xxxxx". The program gives the words
// that name its male, its births and its species.

#include "families/flock/registry/kinshipcheck.h"

#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QString>

namespace flock {

struct FlockKinshipWords
{
    QString missingMale;     // told when OK finds no male typed
    QString listTitle;
    QString pickerTitle;
    QString maleById;        // the male's prompts
    QString maleByTattoo;
    QString birthsButton;
    QString printTitle;
    bool ownButtonsShown = true;   // the lists' own buttons beside the program's
};

template<class Animals, class Males, class Owners, class Places, class Offices>
KinshipCheckDeclaration sharedFlockKinshipChecks(const FlockKinshipWords &words)
{
    using namespace Qt::StringLiterals;
    KinshipCheckDeclaration d;
    d.animals = &Animals::def();
    d.rams = &Males::def();
    d.listById = Animals::Key::PO_ACS;
    d.listByTattoo = Animals::Key::PO_VL_TET;
    d.printKey = Animals::Key::PO_VL_TET;
    d.ramsByOwnerId = Males::Key::PO_VL_ACS;
    d.ramsByOwnerTattoo = Males::Key::PO_VL_TET;
    d.id = u"ACS"_s;
    d.tattoo = u"TETOVIR"_s;
    d.owner = u"SH_VLASNIKA"_s;
    d.birth = u"DATUM"_s;
    d.sex = u"POL"_s;
    d.yearling = u"SILJEZE"_s;
    d.sireTattoo = u"TETOVIR_O"_s;
    d.damTattoo = u"TETOVIR_M"_s;
    d.idSuffix = u"_ID"_s;
    d.male = u"M"_s;
    d.owners = &Owners::def();
    d.ownersByCode = Owners::Key::PO_SHVLASNIKA;
    d.ownerCode = u"SH_VLASNIKA"_s;
    d.ownerName = u"IME"_s;
    d.valueNames = {u"TETOVIR1"_s,  u"TETOVIR1T"_s,  u"TETOVIR1M"_s, u"TETOVIR1TT"_s,
                    u"TETOVIR1TM"_s, u"TETOVIR1MT"_s, u"TETOVIR1MM"_s};
    d.placeholder = u"xxxxx"_s;
    // An empty male would match every animal with an empty male position.
    d.missingRam = words.missingMale;
    d.ownerValueName = u"VLASNIKSRODSTVA"_s;
    d.listTitle = words.listTitle;
    d.inputTitle = u"UNOS TETOVIRA"_s;
    d.pickerTitle = words.pickerTitle;
    d.ownerPrompt = u"VLASNIK:"_s;
    d.ramPromptById = words.maleById;
    d.ramPromptByTattoo = words.maleByTattoo;
    d.sirePrompt = u"OTAC:"_s;
    d.damPrompt = u"MAJKA:"_s;
    d.ownerPicker = u"BrowseVLASNICI"_s;
    d.ramPicker = u"IzaberiOvcuSrodstvo"_s;
    d.form = u"UpdateOvce"_s;
    d.inputById = u"TetovirSrodstvoID"_s;
    d.inputByTattoo = u"TetovirSrodstvo"_s;
    d.checkById = u"SrodstvoOvceID"_s;
    d.checkByTattoo = u"SrodstvoOvce"_s;
    d.print = u"IspisSrodstvaO"_s;
    d.printButton = u"&ISPIS"_s;
    d.sheetButton = u"&MATIČNI LIST"_s;
    d.sheet = u"MListGrla"_s;
    d.birthsButton = words.birthsButton;
    d.births = u"BrowsePJAG"_s;
    d.countPicture = u"@n13"_s;
    d.tabById = u"&1) ID"_s;
    d.tabByTattoo = u"&1) TETOVIR"_s;
    d.moreJoins = [](ui::ListDeclaration &l, int owners) {
        const int places = l.join(Places::def(), data::View::Join::LeftOuter,
                                  {{Owners::Field::SH_MESTA, Places::Field::SH_MESTA}}, owners);
        l.join(Offices::def(), data::View::Join::LeftOuter, {{Places::Field::SH_SLUZBE, Offices::Field::SH_SLUZBE}},
               places);
    };
    d.queryFamily = u"BrowseOvce"_s;
    d.queryFields = {{u"SIFRA VLASNIKA"_s, u"UPPER(OVC:Sh_Vlasnika)"_s, u"@s4"_s},
                     {u"RASA"_s, u"UPPER(OVC:RASA)"_s, u"@s25"_s},
                     {u"POL"_s, u"UPPER(OVC:POL)"_s, u"@s1"_s},
                     {u"TETOVIR MAJKE"_s, u"UPPER(OVC:TETOVIR_M)"_s, u"@s12"_s},
                     {u"TETOVIR OCA"_s, u"UPPER(OVC:TETOVIR_O)"_s, u"@s12"_s},
                     {u"DATUM"_s, u"UPPER(OVC:DATUM)"_s, u"@d5"_s},
                     {u"SIFRA SLUZBE"_s, u"UPPER(SLU:Sh_Sluzbe)"_s, u"@n02"_s},
                     {u"SIFRA MESTA"_s, u"UPPER(MES:Sh_Mesta)"_s, u"@s5"_s},
                     {u"SILJEZE"_s, u"UPPER(OVC:siljeze)"_s, u"@n3"_s},
                     {u"KLASA"_s, u"UPPER(OVC:KLASA)"_s, u"@s3"_s},
                     {u"LICENCA"_s, u"UPPER(OVC:Licenca)"_s, u"@n3"_s},
                     {u"PEDIGRE"_s, u"UPPER(OVC:BrojPedigrea)"_s, u"@s10"_s},
                     {u"MASA (KG)"_s, u"UPPER(OVC:masa)"_s, u"@n5.2b"_s},
                     {u"DATUM IZLUCENJA"_s, u"UPPER(OVC:DatumIzl)"_s, u"@d5b"_s},
                     {u"IZLUCENA (0)"_s, u"UPPER(OVC:DatumIzl)"_s, u"@N5"_s},
                     {u"VLASNIK NEAKTIVAN"_s, u"UPPER(VLA:Neaktivan)"_s, u"@n3"_s},
                     {u"HB"_s, u"UPPER(OVC:HB)"_s, u"@s13"_s},
                     {u"TETOVIR"_s, u"UPPER(OVC:TETOVIR)"_s, u"@s12"_s}};
    d.printTitle = words.printTitle;
    d.ownButtonsShown = words.ownButtonsShown;
    d.organisation = [] { return ui::AppState::instance().setting(u"NAZIVFIRME"_s); };
    return d;
}

} // namespace flock
