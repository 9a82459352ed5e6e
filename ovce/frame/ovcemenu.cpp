#include "ovcemenu.h"

#include "common/frame/printsetup.h"
#include "common/frame/registration.h"

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"


namespace ovce {

namespace {

using ui::exitItem;
using ui::helpSystemItem;
using ui::item;
using ui::printSetupItem;
using ui::separator;
using ui::submenu;

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

ui::MenuEntry fileMenu()
{
    return submenu(s("&File"), {
        printSetupItem(),
        item("Update  (provera poslednje verzije programa)", "ProveraVerzije"),
        item("Promena lozinke", "PromenaLozinke"),
        item("Poveži se sa GOO", "PoveziSaGOO"),
        separator(),
        item("Postavke programa", "BrowseParamet"),
        item("Dozvoli uvid za ROO i GOO u matične listove", "DozvoliUvid"),
        item("Errorcode 47", "ZZZErrorcode47"),
        exitItem(),
    });
}

ui::MenuEntry maticniPodaciMenu()
{
    return submenu(s("&Matični podaci"), {
        item("Ovce", "BrowseOvce"),
        item("Vlasnici", "BrowseVLASNICI"),
        item("Asistenti", "BrowseAsist"),
        item("Mesta", "BrowseMesta"),
        item("Okruzi", "BrowseTrezor"),
        item("R.O.O.", "BrowseSluzbe"),
        item("Rase", "BrowseRase"),
        item("Vrste ugovora", "BrowseUgovori"),
        item("Metode", "BrowseMetode"),
        item("Boksovi", "BrowseBoksovi"),
        item("Podaci za izveštaje", "BrowsePIzvest"),
        item("Spisak usluga", "BrowseUsluge"),
        submenu(s("Tabele faktora i kovarijansi"), {
            item("Faktori i kovarijanse za prinose mleka", "BrowseFMleko"),
            item("Faktori za procenat mlečne masti", "BrowseFMasti"),
        }),
        separator(),
        item("Promena vlasnika (celo stado)", "PromenaVlasnika"),
        item("Promena vlasnika (pojedinačno)", "PromenaVlasnika1"),
        separator(),
        item("Promena tetovira / ID broja", "PromenaTetovira"),
        item("Spisak remerkiranih grla", "BrowseRemark"),
        separator(),
        item("OVCE Uvoz", "UvozOOO"),
    });
}

// The main organisation's registry; the start-up greys the whole menu while
// the organisation is not registered there.
ui::MenuEntry gooMenu()
{
    return submenu(s("Matični podaci (GOO)"), {
        item("Ovce", "BrowseOvceGOO"),
        item("ROO", "BrowseROO"),
        item("Vlasnici", "BrowsePKPO"),
        item("Vlasnici (u postupku registracije)", "BrowsePKPOIN"),
        separator(),
        item("Ovce (podaci za poreklo)", "SveOvcePoreklo"),
        item("e-Izveštaji", "BrowseEIZOOO"),
    });
}

ui::MenuEntry kontroleMenu()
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

ui::MenuEntry registriMenu()
{
    return submenu(s("Registri"), {
        item("Registar jagnjenja", "IzborKnjige"),
        separator(),
        item("Zaključi registar jagnjenja", "SetZakljuciRegistar"),
        item("Obriši registar jagnjenja", "SetBrisanjeRegistra"),
        separator(),
        item("Dodeli tetovir brojeve", "SetDodelaTetovira"),
        item("Obriši tetovir brojeve", "SetBrisanjeTetovira"),
    });
}

ui::MenuEntry smotreMenu()
{
    return submenu(s("Smotre"), {
        item("Smotre OOO", "KZapisniciOvceNS"),
        item("Smotre ROO", "SmotreROO"),
    });
}

ui::MenuEntry finansijeMenu()
{
    return submenu(s("Finansije"), {
        item("Finansijsko knjiženje", "FinansNalozi"),
        item("Fakture", "BrowseSveFakture"),
        item("Izrada uplatnica i zaduženja", "BrowseNUPLAT"),
        separator(),
        item("Stanja komitenata", "BrowseFStanja"),
        item("Finansijske kartice", "IzborFinKartice"),
        separator(),
        item("Formiraj početno stanje finansijskih kartica", "SetKreirajPS"),
    });
}

ui::MenuEntry preglediMenu()
{
    return submenu(s("Pregledi"), {
        submenu(s("Sparivanje"), {
            item("Sve stavke", "SparivanjeSveStavke"),
            item("Po kvartalima", "Sparivanje_kvartal"),
            item("Po ovnovima", "Sparivanje_ovan"),
            item("Po ovcama", "Sparivanje_ovca"),
            separator(),
            item("Specifikacija po ovnovima", "Sparivanje_ovan_rek"),
        }),
        submenu(s("Ovnovi"), {
            item("Spisak aktivnih ovnova", "OvnoviAktivni"),
            item("Ovnovi kojima je istekla dozvola", "OvnoviIsteklaDozvola"),
            item("Ovnovi kojima ističe dozvola za 60 dana", "OvnoviIsticeDozvola"),
            item("Ovnovi bez potomstva stariji od 2 godine", "OvnoviBezPotomstva"),
            // Two blanks before "za", as the users know the item.
            item("Ovnovi stariji od 12 meseci  za koje nije podnet zahtev", "OvnoviBezZahteva"),
            item("Pregled poslatih zahteva za izdavanje dozvole", "OvnoviPoslatiZahtevi"),
        }),
        item("Spisak odgajivaca", "BrowseSpisakOdg"),
        item("Spisak neaktivnih odgajivača", "BrowseNeaktivnihO"),
        item("Spisak izlučenih grla", "SpisakIzlucenih"),
        item("Spisak ovaca koje se nisu jagnjile", "SpisakNeJagnjene"),
        separator(),
        item("Provera srodstva (po tetoviru)", "SrodstvoOvce"),
        item("Provera srodstva (po IDu)", "SrodstvoOvceID"),
    });
}

ui::MenuEntry ostaloMenu()
{
    return submenu(s("Ostalo (ovce)"), {
        item("Preuzmi ključeve za grla iz GOO", "PreuzmiKljuceve"),
        item("Upis kljuceva u registar jagnjenja", "UpisKljucevaURegistar"),
        item("Upisi DEO za broj GME", "UpisDela"),
        item("Upis ID brojeva u poreklo", "UpisIDBrojevaUPoreklo"),
        item("Poveži poreklo", "PoveziPoreklo"),
        item("Poveži poreklo (sa korekcijom već upisanih podataka)", kLinkWithCorrectionItem).hide(),
        separator(),
        item("Kreiraj siljezad u maticnoj evidenciji", "KreirajSiljezadOvce"),
        item("Provera duplih ID brojeva u registru", "ProveraDuplihID"),
        item("Upisi brojeve registra u maticnu evidenciju", "SetUpisiRegBr"),
        item("Upisi tezine iz registra u maticnu evidenciju", "UpisTezinaIzRegistra"),
        item("Upis klasa u registar jagnjenja", "UpisKlasaRegistarO"),
        item("Upis proizvodnje vune iz komisijskih zapisnika", "UpisVuneIzKZ"),
        item("Kreiraj sparivanje na osnovu unetih jagnjenja", "KreiranjeSparivanja"),
        separator(),
        submenu(s("Brisanje"), {
            item("Poništi spisak za dopunu izvoda", "PonistiSpisakZaDopunu"),
            item("Poništi spisak za poseban HB zahtev", "PonistiPosebanHBZahtev"),
        }),
    });
}

ui::MenuEntry helpMenu()
{
    return submenu(s("&Help"), {
        separator(),
        item("Korisnička podrška", "PomocNaDaljinu"),
        item("Instaliraj MS SQL Client", "InstalacijaSQLClienta"),
        helpSystemItem("&Contents", "HelpContents"),
        helpSystemItem("&Search for Help On...", "HelpSearch"),
        helpSystemItem("&How to Use Help", "HelpHowTo"),
        separator(),
        item("Poravnaj u levo tetovire u registru", "PoravnajTetovire"),
        item("Proveri ID oca u registru jagnjenja", "IspraviIDoca"),
        // The register's repairs, shown by their key.
        submenu(s(menus::kHelpOvce), {
            item("Upis datuma oplodnje", "UpisDatumaOplodnje"),
            item("Upisi ocene na jagnjenju", "UpisOcenaNaJagnjenju"),
            item("Upiši težine na zalučenju", "UpisTezinaZ_Set"),
            item("Korekcija tetovira u maticnoj evidenciji iz registara", "SetUpisiTetovir"),
            item("Upis IDa roditelja na osnovu nadjenih tetovira", "UpisIDaRoditelja"),
            item("Obrisi smotru vlasnika", "ObrisiSmotruVlasnika"),
        }).hide(),
    });
}

} // namespace

ui::FrameDeclaration frameDeclaration()
{
    ui::FrameDeclaration frame;
    frame.title = s(kFrameTitle);
    frame.menu = {
        fileMenu(),
        ui::standardEditMenu(),
        maticniPodaciMenu(),
        gooMenu(),
        kontroleMenu(),
        item("Jagnjenja", "BrowseJagnjenja"),
        registriMenu(),
        item("Izvodi", "IzvodiNalozi"),
        item("Zahtevi GME", "BrowseZahtevHB"),
        item("Pedigrei", "PedigreNaloziO"),
        smotreMenu(),
        finansijeMenu(),
        preglediMenu(),
        ui::standardWindowMenu(),
        ostaloMenu(),
        helpMenu(),
    };
    frame.toolbar = ui::navigationButtons();
    frame.toolbar << ui::toolbarButton(s("BrowseVLASNICI"), s("EVIDENCIJA VLASNIKA"));
    return frame;
}

void prepareFrame(ui::Frame &frame)
{
    common::connectPrintSetup(frame);
    // The correction run is offered once per key press.
    common::hideAgainOnceStarted(frame, {s(kLinkWithCorrectionItem)});
}

} // namespace ovce
