#include "govedamenu.h"

#include "common/frame/printsetup.h"

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"


namespace goveda {

namespace {

using ui::exitItem;
using ui::helpSystemItem;
using ui::item;
using ui::printSetupItem;
using ui::submenu;

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

ui::MenuEntry fileMenu()
{
    return submenu(s("&File"), {
        printSetupItem(),
        item("Update (ažuriranje poslednje verzije programa)", "AzuriranjePrograma"),
        item("Promena lozinke", "PromenaLozinke"),
        item("Preuzmi podatke iz stare verzije", "PreuzmiStariProgram").hide(),
        item("Postavke programa", "BrowseParamet"),
        item("Uvid za ROO i GOO u matične listove", "DozvoliUvid"),
        item("Zaključani periodi", "BrowseZPER"),
        item("Errorcode 47", "ZZZErrorcode47"),
        exitItem(),
    });
}

ui::MenuEntry maticniPodaciMenu()
{
    return submenu(s("&Matični podaci"), {
        item("Evidencija grla", "BrowseGrla"),
        item("Grla koja nisu u bazi (podaci za poreklo)", "BrowseMAJPOR"),
        item("Evidencija bikova", "BrowseBikovi"),
        item("Evidencija bikova GOO", "BrowseBikoviGOO"),
        item("Promena vlasnika gazdinstva", "PromenaVlasnika"),
        item("Uvoz iz druge OOO", "UvozGrlaizOOO"),
        item("Promena ID broja", "PromenaCS"),
        item("Evidencija remarkiranih grla", "BrowseRemark"),
        item("Vlasnici", "BrowseVLASNICI"),
        item("Asistenti", "BrowseAsist"),
        item("Mesta", "BrowseMesta"),
        item("Okruzi", "BrowseTrezor"),
        item("Regionalne odgaivačke organizacije", "BrowseSluzbe"),
        item("Rase", "BrowseRase"),
        item("Boksovi", "BrowseBoksovi"),
        item("Šabloni mera", "BrowseSabloniMera"),
        item("Knjige (registara teljenja)", "BrowseKnjige"),
        item("Vrste ugovora", "BrowseUgovori"),
        item("Metode", "BrowseMetode"),
        item("Podaci za izveštaje", "BrowsePIzvest"),
        item("Razlozi izlučenja", "BrowseRIZL"),
        item("Pisma", "BrowsePisma"),
        item("Spisak usluga", "BrowseUsluge"),
    });
}

ui::MenuEntry registriMenu()
{
    return submenu(s("Registri telenja"), {
        item("Izvod iz knjige registra teljenja", "IzaberiKnjigu"),
        item("Telenja koja nemaju broj u registru", "TelenjaBez"),
        item("Telanja", "SvaTelenja"),
        item("Telenja (otac u evidenciji OOO)", "TelenjaOtacUooo"),
        submenu(s("Zaključivanje registara telenja"), {
            item("1.) Odredi knjige registra za telenja", "OdrediKnjigeRegistra"),
            item("2.) Zaključi registar teljena", "ZakljuciRegistar"),
            item("3.) Dodeli tetovir brojeve u registru telenja", "SetDodelaTetovira"),
            item("Obrisi brojeve registra iz knjige registra teljenja", "SetBrisanjeRegistra"),
            item("Obrisi tetovir brojeve iz registra teladi", "ObrisiTetovireIzRegistra"),
        }),
    });
}

ui::MenuEntry smotreMenu()
{
    return submenu(s("Smotre"), {
        item("Smotre", "BrowseSmotreOznake"),
        item("Komisijski zapisnici", "SetKomisijskiZapisnikROO"),
        item("Komisijski zapisnici po gazdinstvima", "SetKomisijskiZapisnikVL"),
    });
}

ui::MenuEntry finansijeMenu()
{
    return submenu(s("Finansije"), {
        item("Finansijsko knjiženje", "FinansNalozi"),
        item("Fakture", "BrowseSveFakture"),
        item("Izrada uplatnica i zaduženje", "BrowseNUPLAT"),
        item("Stanja komitenata", "BrowseFStanja"),
        item("Finansijske kartice", "IzborVlasnika"),
        item("Formiraj početno stanje finansijskih kartica", "SetKreirajPS"),
    });
}

ui::MenuEntry preglediMenu()
{
    return submenu(s("Pregledi"), {
        item("Izvod iz matične evidencije", "BrowseIzvod"),
        item("Spisak prvotelki", "SpisakPrvotelki"),
        item("Izvod iz GME za prvotelke", "IzvodZaPrvotelke"),
        item("Servis period kod steonih krava", "SPSteone"),
        item("Servis period kod nesteonih krava", "SPNesteone"),
        item("Podaci o poreklu", "PedigreFajl"),
        item("Osemenjavanja", "SvaOsemen"),
        item("Spisak osemenjenih grla", "SpisakOsemenjenih"),
        item("Spisak pripuštenih grla", "SpisakPripustenih"),
        item("Spisak krava pred telenje", "PredTelenje"),
        item("Proizvodnja i ocena kvaliteta teladi (podmladak)", "IzborKnjigePod"),
        item("Spisak HID brojeva", "BrowseHIDbrojeva"),
        submenu(s("Obrasci"), {
            item("Početno stanje za pregled plodnosti", "PSzaPlodnost"),
            item("Pregled plodnosti krava", "PregledPlodnosti"),
            item("Brojno stanje goveda", "PregledBrojnoStanje"),
            item("Brojno stanje goveda po gazdinstvima", "PregledBrojnoStanjeGaz"),
            item("Spisak izlučenih grla", "SpisakIzlucenih"),
            item("Pregled reprodukcije", "PregledReprod"),
            item("Pregled zdravstvenog stanja", "PregledZdrStanja"),
            item("Spisak odgajivača", "SpisakOdgajivaca"),
            item("Spisak neaktivnih odgajivača", "BrowseNeaktivnihO"),
        }),
    });
}

ui::MenuEntry eIzvestajiMenu()
{
    return submenu(s("e-Izveštaji"), {
        item("Komisijski zapisnici", "EIKomisijski"),
        item("Registri telenja", "EIRegistri"),
        item("Spisak izlučenih grla", "EIIzlucena"),
    });
}

ui::MenuEntry ostaloMenu()
{
    return submenu(s("Ostalo"), {
        item("Kreiraj junice u maticnoj evidenciji iz registra telenja", "SetKreiranjaJunica"),
        submenu(s("Kontrole-provere"), {
            item("Upisi poslednje (telenje,osemenjavanje)", "UpisPoslednjihPodataka"),
            item("Upisi kontrole osemenjavanja", "UpisKontrolaOsemenjavanja"),
            item("Upiši reg. brojeve u matičnu evidenciju", "UpisRegBrojevaITetovira"),
            item("Upis  IDa majki", "UpisIDaMajki"),
            item("Provera mesta vlasnika u evidenciji grla", "KorekcijaMesta"),
            item("Sve promene", "SvePromene"),
            item("Prava asistenata", "PravaAsistenata"),
            item("Ukloni oznaku (izbaci sa izvoda) kod svih grla", "UkloniOznakuIzbaci"),
            item("Ukloni oznaku (dopuna izvoda) kod svih grla", "UkloniOznakuDopuna"),
            item("Upis HID brojeva", "UpisHIDova"),
        }),
    });
}

ui::MenuEntry helpMenu()
{
    return submenu(s("&Help"), {
        item("Korisnička podrška", "PomocNaDaljinu"),
        item("Instaliraj MS SQL Client", "InstalacijaSQLClienta"),
        helpSystemItem("&Contents", "HelpContents"),
        helpSystemItem("&Search for Help On...", "HelpSearch"),
        helpSystemItem("&How to Use Help", "HelpHowTo"),
        item("Otvori naloge i upisi ID bikova", "OtvoriNalogeIDBikova"),
        item("Vrati greškom izlučena grla", "VratiIzlucenaGrla"),
        item("Knjiga registra Sarole (Cxx-Šxx)", "PromenaKnjigeSarole"),
        item("Upiši većinski gen u rasu u telenjima", "UpisiVecinskiGen"),
        item("Proveri incest", "ProveriIncest"),
        item("Dopisi osemenjavanja", "DopisiOsemen").hide(),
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
item("Pedigrei", "PedigreNalozi"),
        item("Zahtevi GME", "BrowseZahtevHB"),
        item("Izvodi", "IzvodiNalozi"),
        registriMenu(),
        smotreMenu(),
        finansijeMenu(),
        preglediMenu(),
        eIzvestajiMenu(),
        ui::standardWindowMenu(),
        ostaloMenu(),
        helpMenu(),
    };
    frame.toolbar = ui::navigationButtons();
    frame.toolbar << ui::toolbarButton(s("BrowseGrla"), s("EVIDENCIJA GRLA - MATIČNI PODACI"))
                  << ui::toolbarButton(s("BrowseVLASNICI"), s("EVIDENCIJA VLASNIKA GRLA"))
                  << ui::toolbarButton(s("IzborBoksa"), s("PREGLED GRLA PO BOKSOVIMA!"));
    return frame;
}

void prepareFrame(ui::Frame &frame)
{
    frame.setItemEnabled(s(menus::kOstalo), false);
    common::connectPrintSetup(frame);
}

} // namespace goveda
