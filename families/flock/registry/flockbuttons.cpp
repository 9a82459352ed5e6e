/*
 * Fills four lists of a flock profile: the buttons and the pop-up menu of the register's list, and
 * the same pair for the owner's flock. takeButtons is the way in; it calls one builder per list,
 * and each builder combines fixed rows, the program's captions and the profile's production list,
 * then appends the program's tail. The production list and the show choice must therefore be set
 * in the profile beforehand. The menus hold bare procedure names written out separately from the
 * buttons, so adding a shared button doesn't add it to a menu.
 */
#include "flockbuttons.h"

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

using For = FlockButton::For;

// Only captions and the production procedure vary here; the other shared rows start the same
// procedures for every profile. Unlike the flock's list, the show button is fixed to SmotraBlanko
// and ignores the show choice.
QList<FlockButton> registerButtons(const FlockProfile &p, const FlockButtonWords &w)
{
    // Members not named in a row keep FlockButton's defaults. Designated initializers must follow
    // the order in which the struct declares its members, so a new one can't be put just anywhere
    // in a row.
    QList<FlockButton> buttons{
        {.text = u"&ISPIS"_s, .procedure = u"IspisSveOvce"_s, .withQuery = true},
        {.text = u"&MATIČNI LIST"_s, .procedure = u"MListGrla"_s},
        {.text = u"&SMOTRA"_s, .procedure = u"SmotraBlanko"_s},
        {.text = u"&KNJIGA PRIPUSTA"_s, .procedure = u"KnjigaPripusta"_s, .shownFor = For::Males},
        {.text = u"BIOLOSKI TEST"_s, .procedure = u"BioTest1"_s, .shownFor = For::Males},
        {.text = w.production, .procedure = p.productionList},
        {.text = u"IZVEŠTAJ SA LICENCIRANJA"_s, .procedure = u"IzvestajLicenc"_s, .shownFor = For::Males,
         .reportText = true},
        {.text = u"IZVEŠTAJ SA ODABIRA"_s, .procedure = u"IzvestajOdabir"_s, .shownFor = For::Males,
         .reportText = true},
        {.text = u"&UPOTREBA U PRIPLODU"_s, .procedure = u"BrowsePripust"_s, .shownFor = For::Males},
        {.text = w.births, .procedure = u"BrowsePJAG"_s, .shownFor = For::Females},
        {.text = w.registerRequest, .procedure = u"ZahtevHBOvceGr"_s, .withQuery = true},
        {.text = w.males, .procedure = u"SpisakOvnova"_s, .withQuery = true},
        {.text = u"SPISKOVI SPARENIH"_s, .procedure = u"IspisSvihSparenih"_s, .withQuery = true},
        {.text = u"MATIČNI LISTOVI"_s, .procedure = u"OvceSve2PDF"_s, .withQuery = true},
    };
    // The tail is appended row by row; an empty one leaves just the shared buttons.
    return buttons << w.registerTail;
}

// The show procedure is passed in already resolved, because takeButtons puts the same value in the
// menu and the two must not differ.
QList<FlockButton> flockButtons(const FlockProfile &p, const FlockButtonWords &w, const QString &show)
{
    // The two rows with inMenu false, SpisakNesparenih and ExportOvceXML, are the shared ones
    // whose procedures are also absent from flockMenu. Keep the flag and that list in step.
    QList<FlockButton> buttons{
        {.text = u"&ISPIS"_s, .procedure = u"IspisOvceVlasnika"_s, .withQuery = true},
        {.text = w.extract, .procedure = u"IzvodOvce"_s, .tooltip = w.extractTip},
        {.text = u"IZVOD IZ &REGISTRA"_s, .procedure = u"IzborSpiskaZaTetoviranje"_s, .withQuery = true},
        {.text = u"&MATIČNI LIST"_s, .procedure = u"MListGrla"_s},
        {.text = u"&SMOTRA"_s, .procedure = show, .showChoice = true},
        {.text = w.supplement, .procedure = u"DopunaIzvodaO"_s, .tooltip = w.extractTip},
        {.text = u"Izveštaj sa odabira"_s, .procedure = u"IzvestajOdabir"_s, .shownFor = For::Males,
         .reportText = true},
        {.text = u"&KNJIGA PRIPUSTA"_s, .procedure = u"KnjigaPripusta"_s, .shownFor = For::Males},
        {.text = u"&BIOLOSKI TEST"_s, .procedure = u"BioTest1"_s, .shownFor = For::Males},
        {.text = w.production, .procedure = p.productionList},
        {.text = u"&KOMISIJSKI ZAPISNIK"_s, .procedure = u"ZapisnikV"_s, .withQuery = true},
        {.text = u"KONTROLA PRODUKTIVNOSTI"_s, .procedure = u"KontrolaProduktOvce"_s, .withQuery = true},
        {.text = w.flockRequest, .procedure = u"ZahtevZaHB"_s, .withQuery = true},
        {.text = u"TABELA 1"_s, .procedure = u"IspisTabele11"_s},
        {.text = u"&UPOTREBA U PRIPLODU"_s, .procedure = u"BrowsePripust"_s, .shownFor = For::Males},
        {.text = u"Izveštaj sa licenciranja"_s, .procedure = u"IzvestajLicenc"_s, .shownFor = For::Males,
         .reportText = true},
        {.text = w.births, .procedure = u"BrowsePJAG"_s, .shownFor = For::Females},
        {.text = u"MATIČNI LISTOVI"_s, .procedure = u"Ovce2PDF"_s, .withQuery = true},
        {.text = u"SPISAK SPARENIH"_s, .procedure = u"SparivanjeOvce"_s, .shownFor = For::Males},
        {.text = u"SPISAK NESPARENIH GRLA"_s, .procedure = u"SpisakNesparenih"_s, .inMenu = false},
        {.text = u"ISPIS SPISKA SPARENIH"_s, .procedure = u"IspisSparenih"_s},
        {.text = u"XML"_s, .procedure = u"ExportOvceXML"_s, .inMenu = false},
        {.text = u"PROVERA (nije na smotri)"_s, .procedure = u"NijeNaSmotri"_s},
    };
    return buttons << w.flockTail;
}

} // namespace

void takeButtons(FlockProfile &p, const FlockButtonWords &w)
{
    // The choice's own procedure wins; its plain list is used only when that is empty. With
    // procedure empty and plain "A", both the flock's button and its menu entry get "A".
    const QString show = p.showChoice.procedure.isEmpty() ? p.showChoice.plain : p.showChoice.procedure;
    p.registerButtons = registerButtons(p, w);
    // Holds the procedures of all fourteen shared register buttons, in an order of its own.
    // Procedures from the program's tail are not added.
    p.registerMenu = {u"BrowsePJAG"_s,     p.productionList,    u"IspisSveOvce"_s,   u"MListGrla"_s,
                      u"SmotraBlanko"_s,   u"BrowsePripust"_s,  u"KnjigaPripusta"_s, u"BioTest1"_s,
                      u"IzvestajLicenc"_s, u"IzvestajOdabir"_s, u"ZahtevHBOvceGr"_s, u"SpisakOvnova"_s,
                      u"IspisSvihSparenih"_s, u"OvceSve2PDF"_s};
    p.flockButtons = flockButtons(p, w, show);
    // Covers the shared flock buttons except the two marked inMenu false, again without the tail's
    // procedures.
    p.flockMenu = {u"BrowsePJAG"_s,       p.productionList,    u"IspisOvceVlasnika"_s, u"MListGrla"_s,
                   u"IzvodOvce"_s,        u"IzborSpiskaZaTetoviranje"_s, show, u"ZapisnikV"_s,
                   u"BrowsePripust"_s,    u"KnjigaPripusta"_s, u"BioTest1"_s,          u"ZahtevZaHB"_s,
                   u"IzvestajLicenc"_s,   u"IzvestajOdabir"_s, u"KontrolaProduktOvce"_s, u"IspisTabele11"_s,
                   u"DopunaIzvodaO"_s,    u"Ovce2PDF"_s,       u"SparivanjeOvce"_s,    u"IspisSparenih"_s,
                   u"NijeNaSmotri"_s};
}

} // namespace flock
