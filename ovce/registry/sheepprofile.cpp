/*
 * Builds the one profile that adapts the shared flock register to sheep. makeProfile starts from
 * the shared layout and names, adds the sheep's words, procedure names and buttons, and hands over
 * two form builders that both end in sheepForm. Other code reaches the result through
 * sheepProfile, as the identifier and tattoo changes do. Procedures are given by name as text, so
 * a name here must match the registered one exactly.
 */
#include "sheepprofile.h"

#include "families/flock/registry/flockbuttons.h"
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

using flock::FlockButton;
using flock::FlockForm;
using SF = Ovce::Field;
using For = FlockButton::For;

// The sheep's words on the general tab; the pedigree's number follows the culling.
const flock::FlockGeneralTab kGeneralTab{
    .litter = u"Broj jagnjadi u leglu:"_s,
    .birthWeight = u"Težina na jagnjenju:"_s,
    .pen = u"Oznaka boksa:"_s,
    .licenceRequest = u"Datum zahteva:"_s,
    .pedigreeNumber = flock::FlockGeneralTab::PedigreeNumber::AfterCulling};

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
    // The register's form shows the identifier once more, free to select and copy.
    if (!flock)
        form.identifierCopy();
    if (flock)
        form.keyField(u"KLJUC:"_s, u"@n-14"_s);
    else
        form.ownerField(u"VLASNIK"_s, u"@s4"_s);
    form.breederField(u"ODGAJIVAČ"_s, u"@s4"_s);
    form.birthField(u"DATUM"_s, u"@d5"_s);
    flock::flockGeneralFromLicence<Ovce>(form, flock, kGeneralTab);
    form.measuresTab(u"Telesne mere i ocene"_s, u"Tip jagnjenja:"_s, u"Broj jagnjenja:"_s);
    form.pedigreeTabs(flock ? u"Poreko (detalji)"_s : u"Poreklo (detalji)"_s, "Vuna", "@n3");
    form.showTab(u"PROIZVODNJA VUNE:"_s);
}

// The layout and shared names are taken first, so that a value set for sheep afterwards is the one
// that stands.
flock::FlockProfile makeProfile()
{
    flock::FlockProfile p;
    flock::takeLayout(p, dictionary());
    flock::takeSharedNames(p);

    // The IDRASE of the breed whose ewes get the milk button. In the register's test AVASI has 3
    // and PRAMENKA 7: the button shows for an AVASI ewe, but not for an AVASI ram or a PRAMENKA
    // ewe.
    p.milkBreed = 3;
    p.breederPickTakesOver = true;
    p.formHidesHelp = true;

    flock::FlockWords &w = p.words;
    w.listTitle = u"OVCE"_s;
    w.formTitle = u"Form Ovce"_s;
    // The words follow the order of the counts: the test flock gives 30 in all, 4 yearlings, 16
    // ewes and 9 rams. The parts need not add up to the total.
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

    // Filled by position, and the values are all strings, so two swapped ones would still compile.
    p.showChoice = {u"SmotraV"_s, u"SmotraVD"_s, u"SmotraVDroo"_s, u"Dopuna za smotru preko OOO ili ROO?"_s,
                    u"DOPUNA SMOTRE"_s, u"OOO|ROO"_s, u"Dopuna smotre, samo grla koja nisu bila na smotri."_s};
    // The two milk buttons differ only in needsRows, which the owner's flock sets to false.
    flock::takeButtons(
        p, {.production = u"&PROIZVODNJA VUNE"_s,
            .births = u"&JAGNJENJA"_s,
            .registerRequest = u"SPISAK ZA GME*"_s,
            .flockRequest = u"SPISAK ZA GME *"_s,
            .males = u"SPISAK OVNOVA"_s,
            .extract = u"I&ZVOD *"_s,
            .supplement = u"DOPUNA IZVODA *"_s,
            .extractTip = u"OVAJ IZVOD NEMA KOD I NE MOZE SE OVERITI. ISPIS SAMO ZA INTERNU UPOTREBU"_s,
            // The milk yield of a milk breed's ewes, outside the pop-up menus.
            .registerTail = {{.text = u"PROIZVODNJA MLEKA"_s, .procedure = u"BrowseKPROIZ"_s,
                              .shownFor = For::MilkBreedFemales, .inMenu = false}},
            .flockTail = {{.text = u"PROIZVODNJA MLEKA"_s, .procedure = u"BrowseKPROIZ"_s,
                           .shownFor = For::MilkBreedFemales, .inMenu = false, .needsRows = false}}});
    // Neither builder captures anything, so both can be kept in the static profile and called at a
    // later time.
    p.declareForm = [](FlockForm &form) { sheepForm(form, false); };
    p.declareFlockForm = [](FlockForm &form) { sheepForm(form, true); };
    return p;
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold its address, as the
// re-tagging declaration does. The dictionary is not needed before that call.
const flock::FlockProfile &sheepProfile()
{
    static const flock::FlockProfile profile = makeProfile();
    return profile;
}

} // namespace ovce
