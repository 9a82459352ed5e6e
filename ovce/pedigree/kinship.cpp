// Ovce's kinship checks of a ram (common/registry/kinshipcheck.h): by ID
// (SrodstvoOvceID, TetovirSrodstvoID) and by tattoo (SrodstvoOvce,
// TetovirSrodstvo), the ram picker IzaberiOvcuSrodstvo and the print
// IspisSrodstvaO, over the sheep register and its third buffer AOVCE.

#include "pedigreelinks.h"

#include "common/registry/kinshipcheck.h"
#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

// The lambda fills the declaration on the first call, and each later call returns the same object,
// so the reference stays valid as long as the program runs. A value added here must be set inside
// the lambda, since nothing sets it afterwards.
const common::KinshipCheckDeclaration &sheepKinshipChecks()
{
    static const common::KinshipCheckDeclaration declaration = [] {
        common::KinshipCheckDeclaration d;
        // The rams are read through AOVCE, a definition of its own beside Ovce. The two ramsBy
        // keys below therefore have to be AOVCE's keys, while the list and print keys are Ovce's.
        d.animals = &Ovce::def();
        d.rams = &AOVCE::def();
        d.listById = Ovce::Key::PO_ACS;
        d.listByTattoo = Ovce::Key::PO_VL_TET;
        d.printKey = Ovce::Key::PO_VL_TET;
        d.ramsByOwnerId = AOVCE::Key::PO_VL_ACS;
        d.ramsByOwnerTattoo = AOVCE::Key::PO_VL_TET;
        // The columns are given as text, not as Field members, so a misspelt or renamed column is
        // not caught when the program is built.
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
        d.owners = &VLASNICI::def();
        d.ownersByCode = VLASNICI::Key::PO_SHVLASNIKA;
        d.ownerCode = u"SH_VLASNIKA"_s;
        d.ownerName = u"IME"_s;
        // The names run from the bare TETOVIR1 through the endings T and M to the pairs TT, TM, MT
        // and MM. A name put in the middle would shift the place of those after it.
        d.valueNames = {u"TETOVIR1"_s, u"TETOVIR1T"_s, u"TETOVIR1M"_s, u"TETOVIR1TT"_s,
                        u"TETOVIR1TM"_s, u"TETOVIR1MT"_s, u"TETOVIR1MM"_s};
        d.placeholder = u"xxxxx"_s;
        // An empty ram would match every sheep with an empty male position.
        d.missingRam = u"Ovan nije unet!"_s;
        d.ownerValueName = u"VLASNIKSRODSTVA"_s;
        d.listTitle = u"SRODSTVO (OVCE)"_s;
        d.inputTitle = u"UNOS TETOVIRA"_s;
        d.pickerTitle = u"IZABERI OVNA"_s;
        d.ownerPrompt = u"VLASNIK:"_s;
        d.ramPromptById = u"ID OVNA:"_s;
        d.ramPromptByTattoo = u"TETOVIR OVNA:"_s;
        d.sirePrompt = u"OTAC:"_s;
        d.damPrompt = u"MAJKA:"_s;
        // The windows and procedures are also given as text, so a name changed here has to be
        // changed where it is registered or called too.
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
        d.birthsButton = u"&JAGNJENJA"_s;
        d.births = u"BrowsePJAG"_s;
        d.countPicture = u"@n13"_s;
        d.tabById = u"&1) ID"_s;
        d.tabByTattoo = u"&1) TETOVIR"_s;
        // Extends the list from the owner's row: `owners` is the number of the owners' join, and
        // the places are hung on it. Both joins are left outer, so a sheep stays in the list when
        // its owner has no place or the place has no service.
        d.moreJoins = [](ui::ListDeclaration &l, int owners) {
            const int places = l.join(MESTA::def(), data::View::Join::LeftOuter,
                                      {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owners);
            // The services hang on the places, not on the owners, so this join needs the number
            // returned by the one before it and must come second.
            l.join(Sluzbe::def(), data::View::Join::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}},
                   places);
        };
        d.queryFamily = u"BrowseOvce"_s;
        // Each entry is a caption, the expression compared and the picture of the value typed.
        // DatumIzl stands twice on purpose of its two pictures: @d5b takes it as a date, @N5 as a
        // plain number, so that 0 can be asked for. The SLU: and MES: entries rely on the joins
        // made in moreJoins.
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
        d.printTitle = u"PROVERA SRODSTVA (OVCE)"_s;
        // The name is read from the settings when it is asked for, not when the declaration is
        // built, so a later change of NAZIVFIRME is seen.
        d.organisation = [] { return ui::AppState::instance().setting(u"NAZIVFIRME"_s); };
        return d;
    }();
    return declaration;
}

void registerKinshipProcedures(ui::ProcedureRegistry &registry)
{
    // The registration gets the static declaration, not a temporary, so a reference to it remains
    // valid after this function returns.
    common::registerKinshipChecks(registry, sheepKinshipChecks());
}

} // namespace ovce
