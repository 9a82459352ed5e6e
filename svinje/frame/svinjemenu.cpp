/*
 * Builds the frame's menu bar and toolbar as plain data, with no window needed. One function for
 * each drop-down menu returns its finished entry, and frameDeclaration() strings these together in
 * bar order and adds the toolbar. Procedures are named by strings; the few names used in more than
 * one place come from the header's constants or are typed again in administratorItems().
 * prepareFrame() is the one step that works on a live frame.
 */
#include "svinjemenu.h"

#include "common/frame/printsetup.h"

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

namespace svinje {

namespace {

using ui::exitItem;
using ui::helpSystemItem;
using ui::item;
using ui::printSetupItem;
using ui::separator;
using ui::submenu;

// The captions hold letters such as ž and č, which take two bytes in UTF-8; read as Latin-1 each
// would turn into two wrong characters.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// The item marked hide() stays in the declaration, so it keeps its place between "Promena lozinke"
// and "Errorcode 47" when it is shown. Three of the names here are also listed in
// administratorItems().
ui::MenuEntry fileMenu()
{
    return submenu(s("&File"), {
        printSetupItem(),
        item("Update (ažuriranje poslednje verzije programa)", "AzuriranjePrograma"),
        separator(),
        item("Postavke programa", "BrowseParamet"),
        item("Promena lozinke", "PromenaLozinke"),
        item("Preuzmi iz starog programa", kOldProgramItem).hide(),
        item("Errorcode 47", "ZZZErrorcode47"),
        exitItem(),
    });
}

// The first two items take their names from the toolbar's constants, so a menu item and its large
// button start the same procedure even after a rename.
ui::MenuEntry maticniPodaciMenu()
{
    return submenu(s("&Matični podaci"), {
        item("Svinje", kPigsButton),
        item("Vlasnici", kOwnersButton),
        item("Remarkirana grla", "BrowseRemark"),
        separator(),
        item("Regionalne odgajivačke organizacije", "BrowseSluzbe"),
        item("Šifarnik ROO u GOO", "BrowseROO"),
        separator(),
        item("Mesta", "BrowseMesta"),
        item("Rase", "BrowseRase"),
        item("Knjige registra", "BrowseKnjige"),
        item("Asistenti", "BrowseAsist"),
        item("Ugovori", "BrowseUgovori"),
        item("Odgajivačke metode", "BrowseMetode"),
        item("Razlozi izlučenja", "BrowseRazlozi_IZL"),
        separator(),
        item("Uvoz iz druge OOO", "UvozSvinjaOOO"),
    });
}

// The main organisation's registry of pigs.
ui::MenuEntry gooMenu()
{
    return submenu(s("Matični podaci - GOO"), {
        item("Svinje - GOO", "GrlaGOO"),
    });
}

// A submenu is an entry like any other, so the MUS forms nest in the list between two separators.
ui::MenuEntry preglediMenu()
{
    return submenu(s("Pregledi"), {
        item("Prašenja", "SvaPrasenja"),
        item("Pripusti", "BrowsePripustiSvi"),
        item("Prasad", "BrowsePrasadSve"),
        item("Zalučenja", "BrowseZalucenjaSve"),
        separator(),
        item("Spisak prvopraskinja za registraciju", "SpisakPrvopraskinje"),
        item("Spisak nerastova za registraciju", "SpisakNerastova"),
        item("Rezultati korišćenja nerastova VO", "RezultatiNerastovaVO"),
        separator(),
        item("Spisak odgajivača sa specifikacijom", "SpisakOdgajivaca"),
        item("Spisak izlučenih grla", "SpisakIzlucenihSvinja"),
        separator(),
        submenu(s("MUS Obrasci"), {
            item("MUS 1", "OOO_MUS1"),
            item("MUS 2", "OOO_MUS2"),
            item("MUS 3", "OOO_MUS3"),
            item("MUS 4", "OOO_MUS4"),
            item("MUS 5", "OOO_MUS5"),
            item("MUS 6", "OOO_MUS6"),
        }),
        separator(),
        item("Odabir", "BrowseOdabir"),
        item("Očekivana prašenja u izabranom periodu", "OcekivanaPrasenja"),
        item("Spisak nezalučenih legala", "NezalucenaLegla"),
    });
}

// Three entries share the caption "Registri": the menu itself, the item for RegistriNovi and the
// nested one for SetReg. Only the procedure name tells the two items apart. The numbers "1.)" and
// "2.)" are caption text; nothing here enforces that order.
ui::MenuEntry registriMenu()
{
    return submenu(s("Registri"), {
        item("Registri", "RegistriNovi"),
        submenu(s("Registri (stari registri)"), {
            item("Registri", "SetReg"),
            item("Stari registar pripusta", "RegistarPripustaROO"),
        }),
        separator(),
        item("1.) Odredi knjige registra", "OdrediKnjigeRegistra"),
        item("2.) Zakljuci registre po gazdinstvima", "SetZakljuciReg"),
        item("2.) Zakljuci registre po ROO", "SetZakljuciRegROO"),
        separator(),
        item("Obriši registar", "SetBrisiReg"),
    });
}

ui::MenuEntry zahteviMenu()
{
    return submenu(s("Zahtevi"), {
        item("Registracija ženskih grla", "ZahteviHBZ"),
        item("Registracija muških grla", "ZahteviHBM"),
        item("Dozvole o korišćenju nerasta", "ZahteviNerast"),
    });
}

ui::MenuEntry smotreMenu()
{
    return submenu(s("Smotre"), {
        item("Smotre", "BrowseSmotreNalozi"),
        item("Komisijski zapisnici", "KZ_Izbor_ROO"),
    });
}

// One item, yet still a drop-down; "Izvodi" and "Pedigrei" in frameDeclaration() instead sit in
// the bar as items of their own.
ui::MenuEntry faktureMenu()
{
    return submenu(s("Fakture"), {
        item("Izrada faktura", "BrowseSveFakture"),
    });
}

ui::MenuEntry xmlMenu()
{
    return submenu(s("XML"), {
        item("Registar prašenja", "XMLRegistarPrasenja"),
        item("Registar prasadi", "XMLRegistarPrasadi"),
        item("Registar pripusta", "XMLRegistarPripusta"),
        item("Registar zalučenja", "XMLRegistarZalucenja"),
        separator(),
        item("Komisijski zapisnici", "KomisijskiZapisnici2XML"),
        item("Izlučena grla", "XMLIzlucenaGrla"),
    });
}

ui::MenuEntry ostaloMenu()
{
    return submenu(s("Ostalo"), {
        item("Preuzmi kljuceve i maticne brojeve iz GOO", "PreuzmiKljuceve"),
        item("Promena vlasnika", "SetPromenaVlasnika"),
        item("Promena tetovira", "SetPromenaTetovira"),
        separator(),
        item("Upisi klasu u maticnu evidenciju", "UpisiKlasuSaSmotre"),
        item("Poveži poreklo", "PoveziPoreklo"),
        item("Ukloni oznaku za dopunu izvoda", "UkloniOznakuDopuneIzvoda"),
        item("Prenos ocena u novu tabelu", "PrenosOcena"),
    });
}

// The first three entries go through helpSystemItem(), the last two are ordinary procedure items.
ui::MenuEntry helpMenu()
{
    return submenu(s("&Help"), {
        helpSystemItem("&Contents", "HelpContents"),
        helpSystemItem("&Search for Help On...", "HelpSearch"),
        helpSystemItem("&How to Use Help", "HelpHowTo"),
        separator(),
        item("Kreiraj pripuste iz prasenja", "KreirajPripusteIzPrasenja"),
        item("Ukloni prazne karaktere iza tetovira", "UkloniPrazneKaraktere"),
    });
}

} // namespace

// Builds a new declaration at each call and returns it by value, so a caller may alter its copy
// without touching another's.
ui::FrameDeclaration frameDeclaration()
{
    ui::FrameDeclaration frame;
    frame.title = s(kFrameTitle);
    // The order of this list is the order of the bar; the standard Edit and Window menus come from
    // the platform.
    frame.menu = {
        fileMenu(),
        ui::standardEditMenu(),
        maticniPodaciMenu(),
        gooMenu(),
        preglediMenu(),
        registriMenu(),
        item("Izvodi", "BrowseIzvodiNalozi"),
        zahteviMenu(),
        item("Pedigrei", "PedigreNalozi"),
        smotreMenu(),
        faktureMenu(),
        xmlMenu(),
        ui::standardWindowMenu(),
        ostaloMenu(),
        helpMenu(),
    };
    // The assignment has to come first: it replaces the whole list, so large buttons added before
    // it would be lost.
    frame.toolbar = ui::navigationButtons();
    frame.toolbar << ui::toolbarButton(s(kPigsButton), s("Svinje"))
                  << ui::toolbarButton(s(kOwnersButton), s("Vlasnici"));
    return frame;
}

// Takes the made frame, not its declaration, because the print set-up is connected to a live
// object.
void prepareFrame(ui::Frame &frame)
{
    common::connectPrintSetup(frame);
}

// The list is built at the first call and lives until the program ends, so the reference may be
// kept. Its entries must match the names in fileMenu() letter for letter: BrowseParamet and
// ZZZErrorcode47 are typed in both places, and a rename in one alone would drop that item from the
// restriction.
const QStringList &administratorItems()
{
    // QStringLiteral accepts only a literal, so the constant is converted at run time; its name is
    // plain ASCII, for which Latin-1 and UTF-8 give the same text.
    static const QStringList names{QStringLiteral("BrowseParamet"), QStringLiteral("ZZZErrorcode47"),
                                   QString::fromLatin1(kOldProgramItem)};
    return names;
}

} // namespace svinje
