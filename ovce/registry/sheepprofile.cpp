#include "sheepprofile.h"

#include "families/flock/registry/flockform.h"
#include "families/flock/registry/flockgeneraltab.h"
#include "families/flock/registry/flocklayout.h"
#include "families/flock/registry/flocknames.h"
#include "families/flock/registry/flockprofile.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/Ovce.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using common::flock::FlockButton;
using common::flock::FlockForm;
using SF = Ovce::Field;
using For = FlockButton::For;

// The sheep's words on the general tab; the pedigree's number follows the culling.
const common::flock::FlockGeneralTab kGeneralTab{
    .litter = u"Broj jagnjadi u leglu:"_s,
    .birthWeight = u"Težina na jagnjenju:"_s,
    .pen = u"Oznaka boksa:"_s,
    .licenceRequest = u"Datum zahteva:"_s,
    .pedigreeNumber = common::flock::FlockGeneralTab::PedigreeNumber::AfterCulling};

// "Form Ovce" of the register and of the owner's flock: the flock's has the
// owner beside the tattoo, the key beside the identifier, the breeder below it.
void sheepForm(FlockForm &form, bool flock)
{
    form.addTab(u"&1) General"_s);
    form.tattooField(u"TETOVIR"_s, u"@s12"_s);
    if (flock)
        form.ownerField(u"VLASNIK"_s, u"@s4"_s, false);
    else
        form.keyField(u"KLJUC:"_s, u"@n-14"_s);
    form.sexField(u"POL"_s);
    form.checkBox(u"ŠILJEŽE"_s, SF::SILJEZE);
    form.identifierField(u"ACS"_s, u"@s20"_s);
    if (flock)
        form.keyField(u"KLJUC:"_s, u"@n-14"_s);
    else
        form.ownerField(u"VLASNIK"_s, u"@s4"_s);
    form.breederField(u"ODGAJIVAČ"_s, u"@s4"_s);
    form.birthField(u"DATUM"_s, u"@d5"_s);
    common::flock::flockGeneralFromLicence<Ovce>(form, flock, kGeneralTab);
    form.measuresTab(u"Telesne mere i ocene"_s, u"Tip jagnjenja:"_s, u"Broj jagnjenja:"_s);
    form.pedigreeTabs(flock ? u"Poreko (detalji)"_s : u"Poreklo (detalji)"_s, "Vuna", "@n3");
    form.showTab(true);
}

common::flock::FlockProfile makeProfile()
{
    common::flock::FlockProfile p;
    common::flock::takeLayout(p, dictionary());
    common::flock::takeSharedNames(p);

    p.milkBreed = 3;
    p.breederPickTakesOver = true;

    common::flock::FlockWords &w = p.words;
    w.listTitle = u"OVCE"_s;
    w.formTitle = u"Form Ovce"_s;
    w.counters = {u"Ukupno"_s, u"Šilježadi"_s, u"Ovaca"_s, u"Ovnova"_s};
    w.flockCounters = {u"Ukupno:"_s, u"Šilježad:"_s, u"Ovaca:"_s, u"Ovnova:"_s};
    w.lastBirthFailure = u"Podaci o datumu poslednjeg jagnjenja nisu azurirani! #"_s;
    w.lastBirthColumn = u"POSL. JAG."_s;
    w.lastBirthTip = u"DATUM POSLEDNJEG JAGNJENJA"_s;
    w.productionColumn = u"VUNA"_s;
    w.licenceTip = u"LICENCA OVAN"_s;
    w.registryTitle = u"OVCE - MATIČNI PODACI GOO"_s;
    w.registryFormTitle = u"Form OVCEGOO"_s;

    p.productionList = u"BrowseOPROIZ"_s;
    p.productionForm = u"UpdateOPROIZ"_s;
    p.registryView = u"VidiOvcuGOO"_s;

    p.registerButtons = {
        {u"&ISPIS"_s, u"IspisSveOvce"_s, For::All, true},
        {u"&MATIČNI LIST"_s, u"MListGrla"_s},
        {u"&SMOTRA"_s, u"SmotraBlanko"_s},
        {u"&KNJIGA PRIPUSTA"_s, u"KnjigaPripusta"_s, For::Males},
        {u"BIOLOSKI TEST"_s, u"BioTest1"_s, For::Males},
        {u"&PROIZVODNJA VUNE"_s, u"BrowseOPROIZ"_s},
        {u"IZVEŠTAJ SA LICENCIRANJA"_s, u"IzvestajLicenc"_s, For::Males, false, true},
        {u"IZVEŠTAJ SA ODABIRA"_s, u"IzvestajOdabir"_s, For::Males, false, true},
        {u"&UPOTREBA U PRIPLODU"_s, u"BrowsePripust"_s, For::Males},
        {u"&JAGNJENJA"_s, u"BrowsePJAG"_s, For::Females},
        {u"SPISAK ZA GME*"_s, u"ZahtevHBOvceGr"_s, For::All, true},
        {u"SPISAK OVNOVA"_s, u"SpisakOvnova"_s, For::All, true},
        {u"SPISKOVI SPARENIH"_s, u"IspisSvihSparenih"_s, For::All, true},
        {u"MATIČNI LISTOVI"_s, u"OvceSve2PDF"_s, For::All, true},
        {u"PROIZVODNJA MLEKA"_s, u"BrowseKPROIZ"_s, For::MilkBreedFemales, false, false, false},
    };
    p.registerMenu = {u"BrowsePJAG"_s,     u"BrowseOPROIZ"_s,   u"IspisSveOvce"_s,   u"MListGrla"_s,
                      u"SmotraBlanko"_s,   u"BrowsePripust"_s,  u"KnjigaPripusta"_s, u"BioTest1"_s,
                      u"IzvestajLicenc"_s, u"IzvestajOdabir"_s, u"ZahtevHBOvceGr"_s, u"SpisakOvnova"_s,
                      u"IspisSvihSparenih"_s, u"OvceSve2PDF"_s};
    const QString internal = u"OVAJ IZVOD NEMA KOD I NE MOZE SE OVERITI. ISPIS SAMO ZA INTERNU UPOTREBU"_s;
    p.flockButtons = {
        {u"&ISPIS"_s, u"IspisOvceVlasnika"_s, For::All, true},
        {.text = u"I&ZVOD *"_s, .procedure = u"IzvodOvce"_s, .tooltip = internal},
        {u"IZVOD IZ &REGISTRA"_s, u"IzborSpiskaZaTetoviranje"_s, For::All, true},
        {u"&MATIČNI LIST"_s, u"MListGrla"_s},
        {.text = u"&SMOTRA"_s, .procedure = u"SmotraV"_s, .showChoice = true},
        {.text = u"DOPUNA IZVODA *"_s, .procedure = u"DopunaIzvodaO"_s, .tooltip = internal},
        {u"Izveštaj sa odabira"_s, u"IzvestajOdabir"_s, For::Males, false, true},
        {u"&KNJIGA PRIPUSTA"_s, u"KnjigaPripusta"_s, For::Males},
        {u"&BIOLOSKI TEST"_s, u"BioTest1"_s, For::Males},
        {u"&PROIZVODNJA VUNE"_s, u"BrowseOPROIZ"_s},
        {u"&KOMISIJSKI ZAPISNIK"_s, u"ZapisnikV"_s, For::All, true},
        {u"KONTROLA PRODUKTIVNOSTI"_s, u"KontrolaProduktOvce"_s, For::All, true},
        {u"SPISAK ZA GME *"_s, u"ZahtevZaHB"_s, For::All, true},
        {u"TABELA 1"_s, u"IspisTabele11"_s},
        {u"&UPOTREBA U PRIPLODU"_s, u"BrowsePripust"_s, For::Males},
        {u"Izveštaj sa licenciranja"_s, u"IzvestajLicenc"_s, For::Males, false, true},
        {u"&JAGNJENJA"_s, u"BrowsePJAG"_s, For::Females},
        {u"MATIČNI LISTOVI"_s, u"Ovce2PDF"_s, For::All, true},
        {u"SPISAK SPARENIH"_s, u"SparivanjeOvce"_s, For::Males},
        {u"SPISAK NESPARENIH GRLA"_s, u"SpisakNesparenih"_s, For::All, false, false, false},
        {u"ISPIS SPISKA SPARENIH"_s, u"IspisSparenih"_s},
        {u"XML"_s, u"ExportOvceXML"_s, For::All, false, false, false},
        {u"PROVERA (nije na smotri)"_s, u"NijeNaSmotri"_s},
        {u"PROIZVODNJA MLEKA"_s, u"BrowseKPROIZ"_s, For::MilkBreedFemales, false, false, false, false},
    };
    p.flockMenu = {u"BrowsePJAG"_s,     u"BrowseOPROIZ"_s,   u"IspisOvceVlasnika"_s, u"MListGrla"_s,
                   u"IzvodOvce"_s,      u"IzborSpiskaZaTetoviranje"_s, u"SmotraV"_s, u"ZapisnikV"_s,
                   u"BrowsePripust"_s,  u"KnjigaPripusta"_s, u"BioTest1"_s,        u"ZahtevZaHB"_s,
                   u"IzvestajLicenc"_s, u"IzvestajOdabir"_s, u"KontrolaProduktOvce"_s, u"IspisTabele11"_s,
                   u"DopunaIzvodaO"_s,  u"Ovce2PDF"_s,       u"SparivanjeOvce"_s,    u"IspisSparenih"_s,
                   u"NijeNaSmotri"_s};
    p.showChoice = {u"SmotraV"_s, u"SmotraVD"_s, u"SmotraVDroo"_s, u"Dopuna za smotru preko OOO ili ROO?"_s,
                    u"DOPUNA SMOTRE"_s, u"OOO|ROO"_s, u"Dopuna smotre, samo grla koja nisu bila na smotri."_s};
    p.declareForm = [](FlockForm &form) { sheepForm(form, false); };
    p.declareFlockForm = [](FlockForm &form) { sheepForm(form, true); };
    return p;
}

} // namespace

const common::flock::FlockProfile &sheepProfile()
{
    static const common::flock::FlockProfile profile = makeProfile();
    return profile;
}

} // namespace ovce
