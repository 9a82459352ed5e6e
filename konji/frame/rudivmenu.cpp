/*
 * Describes the main window as plain values and hooks up the window once it exists. One function
 * per larger menu returns an entry, and frameDeclaration sets these in order on the menu bar and
 * adds the toolbar. Entries are tied to their procedures by name alone, so a name here has to
 * match the registered one letter for letter; the compiler can't notice a difference.
 */
#include "rudivmenu.h"

#include "sessionend.h"

#include "common/frame/printsetup.h"

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

namespace rudiv {

namespace {

using ui::exitItem;
using ui::helpSystemItem;
using ui::item;
using ui::printSetupItem;
using ui::separator;
using ui::submenu;

// The captions hold letters such as "č", which takes two bytes in UTF-8. Read as Latin-1, each
// would turn into two wrong characters.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// "BrowseParamet" and "ZZZErrorcode47" are repeated in administratorItems; a rename has to reach
// both places, or the restriction names an item that no longer exists.
ui::MenuEntry fileMenu()
{
    return submenu(s("&File"), {
        printSetupItem(),
        separator(),
        item("Promena lozinke", "PromenaLozinke"),
        item("Postavke programa", "BrowseParamet"),
        item("Update (Ažuriranje programa)", "AzuriranjePrograma"),
        item("Errorcode 47", "ZZZErrorcode47"),
        separator(),
        exitItem(),
    });
}

// The two lists kept at one window use the shared constants instead of literals, so the menu, the
// toolbar and keepSingleInstanceLists can't drift apart.
ui::MenuEntry maticniPodaciMenu()
{
    return submenu(s("&Matični podaci"), {
        item("Rudiv", kHorseList),
        item("Rudiv-fotografije", "BrowseFoto"),
        separator(),
        item("Podaci o poreklu", "BrowsePoreklo"),
        item("Upis podataka o poreklu", "UpisPodatakaOPoreklu"),
        separator(),
        item("Vlasnici", kOwnerList),
        item("Mesta", "BrowseMesta"),
        item("Regionalne odgajivačke organizacije", "BrowseSluzbe"),
        item("Rase", "BrowseRase"),
        item("Knjige", "BrowseKnjige"),
        item("Šabloni ugovora", "BrowseUgovori"),
        item("Metode", "BrowseMetode"),
        item("Asistenti", "BrowseAsist"),
        separator(),
        item("Remarkiranje grla", "RemarkiranjeIzbor"),
        item("Spisak remarkiranih grla", "SpisakRemarkGrla"),
    });
}

// The "1)" and "2)" tell the user the order of work through the captions only; nothing in this
// declaration holds back the second item until the first has run.
ui::MenuEntry registarMenu()
{
    return submenu(s("Registar"), {
        item("Registar ždrebljenja", "IzborKnjigeRegistra"),
        item("Ždrebljenja", "ZdrebljenjaSva"),
        separator(),
        item("1) Odredi knjige registra", "OdrediKnjigeRegistra"),
        item("2) Zaključi registre", "ZakljuciRegistar"),
        separator(),
        item("Brisanje brojeva registra", "BrisanjeRegistra"),
    });
}

ui::MenuEntry smotreMenu()
{
    return submenu(s("Smotre"), {
        item("Smotre", "BrowseSmotreOznake"),
        separator(),
        item("Komisijski zapisnici", "SetKomisijskiZapisnikROO"),
        item("Komisijski zapisnici po gazdinstvima", "SetKomisijskiZapisnikVL"),
    });
}

ui::MenuEntry finansijeMenu()
{
    return submenu(s("Finansije"), {
        item("Finansijsko knjiženje", "FinansNalozi"),
        item("Fakture", "BrowseSveFakture"),
        item("Izrada uplatnica i zaduženja", "BrowseNUPLAT"),
        separator(),
        item("Stanja komitenata", "BrowseFstanja"),
        item("Finansijske kartice", "IzborVlasnika"),
        separator(),
        item("Formiraj početno stanje", "SetKreirajPS"),
    });
}

ui::MenuEntry helpMenu()
{
    return submenu(s("&Help"), {
        item("Korisnička podrška", "PomocNaDaljinu"),
        helpSystemItem("&Contents", "HelpContents"),
        helpSystemItem("&Search for Help On...", "HelpSearch"),
        helpSystemItem("&How to Use Help", "HelpHowTo"),
        separator(),
        item("Preuzmi kljuceve", "PreuzmiKljuceve"),
        item("Upis HID brojeva", "UpisHIDova"),
    });
}

} // namespace

ui::FrameDeclaration frameDeclaration()
{
    ui::FrameDeclaration frame;
    frame.title = s(kFrameTitle);
    // The order of this list is the order on the menu bar. "Pedigrei" is a bare item among the
    // submenus, so it starts its procedure straight from the bar.
    frame.menu = {
        fileMenu(),
        ui::standardEditMenu(),
        maticniPodaciMenu(),
        submenu(s("Matični podaci (GOO)"), {item("Grla - GOO", "BrowseKonjiGOO")}),
        // No procedure stands behind it: it is there, and does nothing.
        ui::menuItem(s(kEReportsEntry), QString()).disable(),
        registarMenu(),
        smotreMenu(),
        item("Pedigrei", "PedigreNalozi"),
        submenu(s("Zahtevi"), {
            item("Zahtev za upis u GME", "BrowseZahtevHB"),
            item("Zahtev DNK", "BrowseZahtevDNK"),
        }),
        submenu(s("Pregledi"), {item("Spisak neaktivnih odgajivača", "BrowseNeaktivnihO")}),
        finansijeMenu(),
        ui::standardWindowMenu(),
        helpMenu(),
    };
    // The navigation buttons are assigned first and the owners' button appended after them;
    // assigning later would drop it. The profile picks that button's icon by comparing with
    // kOwnerList.
    frame.toolbar = ui::navigationButtons();
    frame.toolbar << ui::toolbarButton(s(kOwnerList), s("EVIDENCIJA VLASNIKA"));
    return frame;
}

void prepareFrame(ui::Frame &frame)
{
    common::connectPrintSetup(frame);
    closeWindowsAtSessionEnd(frame);
}

const QStringList &administratorItems()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid; a plain local list would leave it dangling.
    static const QStringList names{QStringLiteral("BrowseParamet"), QStringLiteral("ZZZErrorcode47")};
    return names;
}

} // namespace rudiv
