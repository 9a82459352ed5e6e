#include "kozemenu.h"

#include "common/frame/printsetup.h"
#include "common/frame/registration.h"

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

namespace koze {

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
        item("Preuzmi iz starog programa", kOldProgramItem).hide(),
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
        item("Koze", "BrowseOvce"),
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
        item("Pisma", "BrowsePisma"),
        item("Spisak usluga", "BrowseUsluge"),
        submenu(s("Tabele faktora i kovarijansi"), {
            item("Faktori i kovarijanse za prinos mleka", "BrowseFMleko"),
            item("Faktori za procenat mlečne masti", "BrowseFMasti"),
        }),
        separator(),
        item("Promena vlasnika (celo stado)", "PromenaVlasnika"),
        item("Promena vlasnika (pojedinačno)", "PromenaVlasnika1"),
        separator(),
        item("Promena tetovira / ID broja", "PromenaTetovira"),
        item("Spisak remerkiranih grla", "BrowseRemark"),
        separator(),
        item("KOZE Uvoz", "UvozOOO"),
    });
}

// The main organisation's registry; the start-up greys the whole menu while
// the organisation is not registered there.
ui::MenuEntry gooMenu()
{
    return submenu(s(menus::kGoo), {
        item("Koze", "BrowseOvceGOO"),
        item("ROO", "BrowseROO"),
        item("Rase", "BrowseRaseGOO"),
        item("Vlasnici", "BrowsePKPO"),
        item("Vlasnici (u postupku registracije)", "BrowsePKPOIN"),
        separator(),
        item("Koze (podaci za poreklo)", "SveOvcePoreklo"),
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
        item("Registar jarenja", "IzborKnjige"),
        separator(),
        item("Zaključi registar jarenja", "SetZakljuciRegistar"),
        item("Obriši registar jarenja", "SetBrisanjeRegistra"),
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
        item("Formiranje početnog stanja", "SetKreirajPS"),
    });
}

ui::MenuEntry preglediMenu()
{
    return submenu(s("Pregledi"), {
        submenu(s("Sparivanje"), {
            item("Sve stavke", "SparivanjeSveStavke"),
            item("Po kvartalima", "Sparivanje_kvartal"),
            item("Po jarčevima", "Sparivanje_ovan"),
            item("Po kozama", "Sparivanje_ovca"),
            separator(),
            item("Specifikacija po jarčevima", "Sparivanje_ovan_rek"),
        }),
        submenu(s("Jarčevi"), {
            item("Spisak aktivnih jarčeva", "OvnoviAktivni"),
            item("Jarčevi kojima je istekla dozvola", "OvnoviIsteklaDozvola"),
            item("Jarčevi kojima ističe dozvola za 60 dana", "OvnoviIsticeDozvola"),
            item("Jarčevi bez potomstva stariji od 2 godine", "OvnoviBezPotomstva"),
            item("Jarčevi stariji od 12 meseci za koje nije podnet zahtev", "OvnoviBezZahteva"),
            item("Pregled poslatih zahteva za izdavanje dozvole", "OvnoviPoslatiZahtevi"),
        }),
        item("Spisak odgajivaca", "BrowseSpisakOdg"),
        item("Spisak HID brojeva", "BrowseHIDBrojeva"),
        item("Spisak neaktivnih odgajivača", "BrowseNeaktivnihO"),
        item("Spisak izlučenih grla", "SpisakIzlucenih"),
        item("Spisak koza koje se nisu jarile", "SpisakNeJagnjene"),
        separator(),
        item("Provera srodstva (po tetoviru)", "SrodstvoOvce"),
        item("Provera srodstva (po IDu)", "SrodstvoOvceID"),
    });
}

ui::MenuEntry ostaloMenu()
{
    return submenu(s("Ostalo (koze)"), {
        item("Preuzmi ključeve za grla iz GOO", "PreuzmiKljuceve"),
        item("Upis ključeva u registar jarenja", "UpisKljucevaURegistar"),
        item("Upisi DEO uz broj GME", "UpisDela"),
        item("Upis ID brojeva u poreklo", "UpisIDBrojevaUPoreklo"),
        item("Poveži poreklo", "PoveziPoreklo"),
        item("Poveži poreklo (sa korekcijom već upisanih podataka)", kLinkWithCorrectionItem).hide(),
        separator(),
        item("Kreiraj siljezad u maticnoj evidenciji", "KreirajSiljezadOvce"),
        item("Provera duplih ID brojeva u registru", "ProveraDuplihID"),
        item("Upisi brojeve registra u maticnu evidenciju", "SetUpisiRegBr"),
        item("Upisi tezine iz registra u maticnu evidenciju", "UpisTezinaIzRegistra"),
        item("Upis klasa u registar jarenja", "UpisKlasaRegistarO"),
        item("Upis proizvodnje mleka iz komisijskih zapisnika", "UpisVuneIzKZ"),
        item("Kreiraj sparivanje na osnovu unetih jarenja", "KreiranjeSparivanja"),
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
        item("Proveri ID oca u registru jarenja", "IspraviIDoca"),
        item("Upis HID brojeva", "UpisHIDova"),
        // The register's repairs, shown by their key.
        submenu(s(menus::kHelpKoze), {
            item("Upis datuma oplodnje", "UpisDatumaOplodnje"),
            item("Upiši ocene na jarenju", "UpisOcenaNaJagnjenju"),
            item("Upiši težine na zalučenju", "UpisTezinaZ_Set"),
            item("Korekcija tetovira u maticnoj evidenciji iz registara", "SetUpisiTetovir"),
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
        item("e-Izveštaji", "BrowseEIZOOO"),
        kontroleMenu(),
        item("Jarenja", "BrowseJagnjenja"),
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
    common::hideAgainOnceStarted(frame, {s(kOldProgramItem), s(kLinkWithCorrectionItem)});
}

} // namespace koze
