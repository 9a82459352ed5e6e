/*
 * Builds the menu bar and toolbar of a flock program from a FlockMenuDeclaration. A function for
 * each menu returns a finished entry, and flockFrameDeclaration sets these side by side in the
 * order the user sees. The fixed items carry their ids here, save for one the declaration
 * supplies, while texts that name animals or births come from the declaration, so both programs
 * answer to the same ids. The program's own items are appended between the fixed blocks, which
 * makes the order of the statements the order of the menu.
 */
#include "flockmenu.h"

namespace flock {

namespace {

using ui::exitItem;
using ui::helpSystemItem;
using ui::item;
using ui::MenuEntry;
using ui::printSetupItem;
using ui::separator;
using ui::submenu;

QString s(const char *text)
{
    // The texts hold letters such as "č" and "ž", which take two bytes each in UTF-8; read as
    // Latin-1 they would come out as two wrong characters.
    return QString::fromUtf8(text);
}

// Works on its own copy of the entry and returns it, so the call can wrap an item right inside a
// menu's list. An empty tip text leaves the entry with an empty tip.
MenuEntry withTip(MenuEntry entry, const char *tip)
{
    entry.tip = QString::fromUtf8(tip);
    return entry;
}

MenuEntry fileMenu(const FlockMenuDeclaration &d)
{
    QList<MenuEntry> entries = {
        printSetupItem(),
        item("Update  (provera poslednje verzije programa)", "ProveraVerzije"),
        item("Promena lozinke", "PromenaLozinke"),
        item("Poveži se sa GOO", "PoveziSaGOO"),
    };
    // Appending a list adds its entries one by one, so the program's items become siblings of the
    // fixed ones and not a nested menu. They land above the separator that opens the next block.
    entries << d.afterCentralLink;
    entries << QList<MenuEntry>{
        separator(),
        item("Postavke programa", "BrowseParamet"),
        item("Dozvoli uvid za ROO i GOO u matične listove", "DozvoliUvid"),
        item("Errorcode 47", "ZZZErrorcode47"),
        exitItem(),
    };
    return submenu(s("&File"), entries);
}

// The text d.animals serves twice with different ids: here it opens BrowseOvce, in registryMenu
// BrowseOvceGOO. Changing the text therefore renames both items.
MenuEntry masterDataMenu(const FlockMenuDeclaration &d)
{
    QList<MenuEntry> entries = {
        item(d.animals, "BrowseOvce"),
        withTip(item("Vlasnici", "BrowseVLASNICI"), d.ownersTip),
        item("Asistenti", "BrowseAsist"),
        item("Mesta", "BrowseMesta"),
        item("Okruzi", "BrowseTrezor"),
        item("R.O.O.", "BrowseSluzbe"),
        item("Rase", "BrowseRase"),
        item("Vrste ugovora", "BrowseUgovori"),
        item("Metode", "BrowseMetode"),
        item("Boksovi", "BrowseBoksovi"),
        item("Podaci za izveštaje", "BrowsePIzvest"),
    };
    // This splits the fixed items in two: what the program adds follows "Podaci za izveštaje" and
    // stays in the same block, as no separator stands on either side.
    entries << d.beforeServices;
    entries << QList<MenuEntry>{
        item("Spisak usluga", "BrowseUsluge"),
        submenu(s("Tabele faktora i kovarijansi"), {
            item(d.milkFactors, "BrowseFMleko"),
            item("Faktori za procenat mlečne masti", "BrowseFMasti"),
        }),
        separator(),
        item("Promena vlasnika (celo stado)", "PromenaVlasnika"),
        item("Promena vlasnika (pojedinačno)", "PromenaVlasnika1"),
        separator(),
        item("Promena tetovira / ID broja", "PromenaTetovira"),
        item("Spisak remerkiranih grla", "BrowseRemark"),
        separator(),
        item(d.importItem, "UvozOOO"),
    };
    return submenu(s("&Matični podaci"), entries);
}

// The main organisation's registry; the start-up greys the whole menu while
// the organisation is not registered there.
MenuEntry registryMenu(const FlockMenuDeclaration &d)
{
    QList<MenuEntry> entries = {
        item(d.animals, "BrowseOvceGOO"),
        item("ROO", "BrowseROO"),
    };
    // The program's own offices follow "ROO" directly and come before the owners' items.
    entries << d.afterRegistryOffices;
    entries << QList<MenuEntry>{
        item("Vlasnici", "BrowsePKPO"),
        item("Vlasnici (u postupku registracije)", "BrowsePKPOIN"),
        separator(),
        item(d.pedigreeAnimals, "SveOvcePoreklo"),
    };
    // The counterpart of the test in flockFrameDeclaration: the two conditions are opposite, so
    // "e-Izveštaji" appears exactly once, either as the last item here or in the menu bar. Change
    // both together.
    if (d.eReportsInRegistry)
        entries << item("e-Izveštaji", "BrowseEIZOOO");
    // The start-up finds this menu by its title, so the declared text must stay the one it looks
    // for.
    return submenu(s(d.registryMenu), entries);
}

// Takes no declaration, as none of its texts differ between the programs. The numbers 1 to 3 are
// part of the texts, so a step put in between means renumbering by hand.
MenuEntry milkControlMenu()
{
    return submenu(s("Kontrole mlečnosti"), {
        item("1.) Unos kontrola", "BrowseUpareno"),
        item("2.) Pošalji uparene kodove Kvirnu", "PosaljiUpareno"),
        item("3.) Preuzmi rezultate iz Kvirna", "PreuzmiIzKvirna"),
        separator(),
        item("Evidencija predatih uzoraka po vlasnicima", "QSpisakUzoraka"),
        item("Pregled svih unetih kontrola", "SveKontroleVL"),
        item("Zaključene laktacije", "SpisakLaktacija"),
    });
}

MenuEntry registersMenu(const FlockMenuDeclaration &d)
{
    // Only the texts of the first three items are declared; their ids stay the same whichever
    // births the register holds.
    return submenu(s("Registri"), {
        item(d.birthRegister, "IzborKnjige"),
        separator(),
        item(d.closeRegister, "SetZakljuciRegistar"),
        item(d.deleteRegister, "SetBrisanjeRegistra"),
        separator(),
        item("Dodeli tetovir brojeve", "SetDodelaTetovira"),
        item("Obriši tetovir brojeve", "SetBrisanjeTetovira"),
    });
}

MenuEntry showsMenu()
{
    return submenu(s("Smotre"), {
        item("Smotre OOO", "KZapisniciOvceNS"),
        item("Smotre ROO", "SmotreROO"),
    });
}

MenuEntry financeMenu(const FlockMenuDeclaration &d)
{
    return submenu(s("Finansije"), {
        item("Finansijsko knjiženje", "FinansNalozi"),
        item("Fakture", "BrowseSveFakture"),
        item("Izrada uplatnica i zaduženja", "BrowseNUPLAT"),
        separator(),
        item("Stanja komitenata", "BrowseFStanja"),
        item("Finansijske kartice", "IzborFinKartice"),
        separator(),
        item(d.openingBalances, "SetKreirajPS"),
    });
}

MenuEntry overviewsMenu(const FlockMenuDeclaration &d)
{
    // The ids keep their sheep names, such as OvnoviAktivni, even where the declared text names
    // other animals. A program registers its procedures under these ids, so they are not to be
    // adapted to the text.
    QList<MenuEntry> entries = {
        submenu(s("Sparivanje"), {
            item("Sve stavke", "SparivanjeSveStavke"),
            item("Po kvartalima", "Sparivanje_kvartal"),
            item(d.matingsBySire, "Sparivanje_ovan"),
            item(d.matingsByDam, "Sparivanje_ovca"),
            separator(),
            item(d.matingsSireSummary, "Sparivanje_ovan_rek"),
        }),
        submenu(s(d.siresMenu), {
            item(d.activeSires, "OvnoviAktivni"),
            item(d.expiredSires, "OvnoviIsteklaDozvola"),
            item(d.expiringSires, "OvnoviIsticeDozvola"),
            item(d.siresWithoutYoung, "OvnoviBezPotomstva"),
            item(d.siresWithoutRequest, "OvnoviBezZahteva"),
            item("Pregled poslatih zahteva za izdavanje dozvole", "OvnoviPoslatiZahtevi"),
        }),
        item("Spisak odgajivaca", "BrowseSpisakOdg"),
    };
    // The program's additions come between "Spisak odgajivaca" and the list of inactive breeders.
    entries << d.afterBreeders;
    entries << QList<MenuEntry>{
        item("Spisak neaktivnih odgajivača", "BrowseNeaktivnihO"),
        item("Spisak izlučenih grla", "SpisakIzlucenih"),
        item(d.damsWithoutBirth, "SpisakNeJagnjene"),
        separator(),
        item("Provera srodstva (po tetoviru)", "SrodstvoOvce"),
        item("Provera srodstva (po IDu)", "SrodstvoOvceID"),
    };
    return submenu(s("Pregledi"), entries);
}

// The correction run of "Poveži poreklo" is the one fixed item whose id the declaration gives. It
// stays in its place in the list but is hidden.
MenuEntry otherMenu(const FlockMenuDeclaration &d)
{
    return submenu(s(d.otherMenu), {
        item("Preuzmi ključeve za grla iz GOO", "PreuzmiKljuceve"),
        item(d.keysIntoRegister, "UpisKljucevaURegistar"),
        item(d.partOfNumber, "UpisDela"),
        item("Upis ID brojeva u poreklo", "UpisIDBrojevaUPoreklo"),
        item("Poveži poreklo", "PoveziPoreklo"),
        item("Poveži poreklo (sa korekcijom već upisanih podataka)", d.linkWithCorrectionItem).hide(),
        separator(),
        item("Kreiraj siljezad u maticnoj evidenciji", "KreirajSiljezadOvce"),
        item("Provera duplih ID brojeva u registru", "ProveraDuplihID"),
        item("Upisi brojeve registra u maticnu evidenciju", "SetUpisiRegBr"),
        item("Upisi tezine iz registra u maticnu evidenciju", "UpisTezinaIzRegistra"),
        item(d.classesIntoRegister, "UpisKlasaRegistarO"),
        item(d.yieldFromRecords, "UpisVuneIzKZ"),
        item(d.matingsFromBirths, "KreiranjeSparivanja"),
        separator(),
        submenu(s("Brisanje"), {
            item("Poništi spisak za dopunu izvoda", "PonistiSpisakZaDopunu"),
            item("Poništi spisak za poseban HB zahtev", "PonistiPosebanHBZahtev"),
        }),
    });
}

MenuEntry helpMenu(const FlockMenuDeclaration &d)
{
    // The repairs are gathered in full before the help entries, because submenu() below takes the
    // finished list; an item added to repairs after that call would not reach the menu.
    QList<MenuEntry> repairs = {
        item("Upis datuma oplodnje", "UpisDatumaOplodnje"),
        item(d.birthScores, "UpisOcenaNaJagnjenju"),
        item("Upiši težine na zalučenju", "UpisTezinaZ_Set"),
        item("Korekcija tetovira u maticnoj evidenciji iz registara", "SetUpisiTetovir"),
    };
    repairs << d.beforeShowRemoval;
    // Appended separately so that it stays last, after whatever the program put into
    // beforeShowRemoval.
    repairs << item("Obrisi smotru vlasnika", "ObrisiSmotruVlasnika");
    QList<MenuEntry> entries = {
        separator(),
        item("Korisnička podrška", "PomocNaDaljinu"),
        item("Instaliraj MS SQL Client", "InstalacijaSQLClienta"),
        helpSystemItem("&Contents", "HelpContents"),
        helpSystemItem("&Search for Help On...", "HelpSearch"),
        helpSystemItem("&How to Use Help", "HelpHowTo"),
        separator(),
        item("Poravnaj u levo tetovire u registru", "PoravnajTetovire"),
        item(d.sireCheck, "IspraviIDoca"),
    };
    entries << d.afterSireCheck;
    // The register's repairs, shown by their key.
    entries << submenu(s(d.repairsMenu), repairs).hide();
    return submenu(s("&Help"), entries);
}

} // namespace

ui::FrameDeclaration flockFrameDeclaration(const FlockMenuDeclaration &d)
{
    ui::FrameDeclaration frame;
    frame.title = s(d.title);
    // These four come first and on their own, so that "e-Izveštaji" can be put right after the
    // registry menu when it belongs in the bar.
    frame.menu = {
        fileMenu(d),
        ui::standardEditMenu(),
        masterDataMenu(d),
        registryMenu(d),
    };
    // With eReportsInRegistry false the item becomes the fifth entry and the bar has 17 entries;
    // with true it has 16 and milk control is the fifth.
    if (!d.eReportsInRegistry)
        frame.menu << item("e-Izveštaji", "BrowseEIZOOO");
    frame.menu << QList<MenuEntry>{
        milkControlMenu(),
        item(d.birthsItem, "BrowseJagnjenja"),
        registersMenu(d),
        item("Izvodi", "IzvodiNalozi"),
        item("Zahtevi GME", "BrowseZahtevHB"),
        item("Pedigrei", "PedigreNaloziO"),
        showsMenu(),
        financeMenu(d),
        overviewsMenu(d),
        ui::standardWindowMenu(),
        otherMenu(d),
        helpMenu(d),
    };
    frame.toolbar = ui::navigationButtons();
    // The button uses the id of the "Vlasnici" item in masterDataMenu and stands after the
    // navigation buttons.
    frame.toolbar << ui::toolbarButton(s("BrowseVLASNICI"), s("EVIDENCIJA VLASNIKA"));
    return frame;
}

QStringList flockAdministratorItems()
{
    // Both ids belong to items of fileMenu. An id changed there must change here too, or the list
    // no longer names that item.
    return {QStringLiteral("BrowseParamet"), QStringLiteral("ZZZErrorcode47")};
}

} // namespace flock
