#include "goatprofile.h"

#include "families/flock/registry/flockbuttons.h"
#include "families/flock/registry/flockform.h"
#include "families/flock/registry/flockgeneraltab.h"
#include "families/flock/registry/flocklayout.h"
#include "families/flock/registry/flocknames.h"
#include "families/flock/registry/flockprofile.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/Ovce.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

using flock::FlockForm;
using GF = Ovce::Field;

// The goats' words on the general tab; the pedigree's number follows the herd-book's marks.
const flock::FlockGeneralTab kGeneralTab{
    .litter = u"Broj jaradi u leglu:"_s,
    .birthWeight = u"Težina na jarenju:"_s,
    .pen = u"BOKS:"_s,
    .licenceRequest = QString(),
    .pedigreeNumber = flock::FlockGeneralTab::PedigreeNumber::AfterHerdBookMarks};

// The general tab: the goat, its licence, its breed and birth, its holding and pen.
void general(FlockForm &form, bool flock)
{
    form.addTab(u"&1) General"_s);
    form.tattooField(u"TETOVIR"_s, u"@s12"_s);
    form.keyField(u"KLJUC:"_s, u"@n-14"_s);
    form.sexField(u"POL"_s);
    form.checkBox(u"ŠILJEŽE"_s, GF::SILJEZE);
    form.identifierField(u"ACS"_s, u"@s20"_s);
    if (!flock)
        form.identifierCopy();
    // The flock's owner, without its lookup button, follows the breeder.
    if (!flock)
        form.ownerField(u"VLASNIK"_s, u"@s4"_s);
    form.breederField(u"ODGAJIVAČ"_s, u"@s4"_s);
    if (flock)
        form.ownerField(u"VLASNIK"_s, u"@s4"_s, false);
    form.birthField(u"DATUM"_s, u"@d5"_s);
    flock::flockGeneralFromLicence<Ovce>(form, flock, kGeneralTab);
}

void goatForm(FlockForm &form, bool flock)
{
    general(form, flock);
    form.measuresTab(u"Telesne mere i ocene"_s, u"Tip jarenja:"_s, u"Broj jarenja:"_s);
    // The milk yield stands in the wool's column.
    form.pedigreeTabs(flock ? u"Poreko (detalji)"_s : u"Poreklo (detalji)"_s, "Mleko", "@n10.2");
    // The flock's form keeps no yield on the show's tab.
    form.showTab(flock ? QString() : u"PROIZVODNJA MLEKA:"_s);
}

flock::FlockProfile makeProfile()
{
    flock::FlockProfile p;
    flock::takeLayout(p, dictionary());
    flock::takeSharedNames(p);

    // The flock form's typed owner takes the kid's breed as its tattoo does;
    // its breeder's lookup only picks the breeder.
    p.flockOwnerTakesBreed = true;
    // A buck's kiddings at other breeders stay theirs.
    p.sireBirthsOfOldOwnerOnly = true;
    // A yearling's selection bar is green in the lists a goat is chosen from.
    p.choiceSelectsYearlingsGreen = true;
    p.registerFormWritesBirthIdentifier = true;
    // A buck's new tattoo is his own, his kiddings' and his production's: the
    // pedigrees of other goats keep the tattoo they were entered with.
    p.tattooChangeKeepsSireLines = true;
    // A kidding or production row of the old tattoo that names no ID takes the
    // new tattoo too.
    p.tattooChangeTakesRowsWithoutId = true;
    // The whole herd's owner change moves the goats as they are.
    p.flockMoveKeepsParents = true;
    // The goats of one owner keep the list's own View, Insert, Change and Delete.
    p.flockEditButtonsShown = true;
    // The owner's goats show the colours' legend under the list.
    p.flockLegendUnderList = true;

    flock::FlockWords &w = p.words;
    w.listTitle = u"KOZE"_s;
    w.formTitle = u"Form Koze"_s;
    w.counters = {u"Ukupno"_s, u"Šilježadi"_s, u"Koza"_s, u"Jarčeva"_s};
    w.flockCounters = {u"Ukupno:"_s, u"Šilježad:"_s, u"Koza:"_s, u"Jarčeva:"_s};
    w.lastBirthFailure = u"Podaci o datumu poslednjeg jarenja nisu azurirani! #"_s;
    w.lastBirthColumn = u"POSL. JAR."_s;
    w.lastBirthTip = u"DATUM POSLEDNJEG JARENJA"_s;
    w.productionColumn = u"MLEKO"_s;
    w.productionPicture = u"@n6b"_s;   // the milk in whole kilograms
    w.licenceTip = u"LICENCA JARAC"_s;

    p.productionList = u"BrowseKPROIZ"_s;

    p.showChoice = {u"SmotraKoze"_s, u"SmotraKozeD"_s, u"SmotraKozeDroo"_s, u"Dopuna smotre preko OOO ili ROO?"_s,
                    u"DOPUNA SMOTRE"_s, u"OOO|ROO"_s, u"Dopuna smotre, samo grla koja nisu bila na smotri."_s,
                    u"IzborSmotre"_s};
    flock::takeButtons(p, {.production = u"&PROIZVODNJA MLEKA"_s,
                                   .births = u"&JARENJA"_s,
                                   .registerRequest = u"SPISAK ZA GME *"_s,
                                   .flockRequest = u"SPISAK ZA GME*"_s,
                                   .males = u"SPISAK JARČEVA"_s,
                                   .extract = u"I&ZVOD*"_s,
                                   .supplement = u"DOPUNA IZVODA*"_s});
    p.declareForm = [](FlockForm &form) { goatForm(form, false); };
    p.declareFlockForm = [](FlockForm &form) { goatForm(form, true); };
    return p;
}

} // namespace

const flock::FlockProfile &goatProfile()
{
    static const flock::FlockProfile profile = makeProfile();
    return profile;
}

} // namespace koze
