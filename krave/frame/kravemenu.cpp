#include "kravemenu.h"

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"


namespace krave {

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
        item("Update (ažuriranje poslednje verzije programa)", "ProveraVerzije"),
        item("Promena lozinke", "PromenaLozinke"),
        item("Preuzmi podatke iz stare verzije", kOldVersionItem),
        separator(),
        item("Postavke programa", "BrowseParamet"),
        item("Uvid ROO i GOO u matične listove", "DozvoliUvid"),
        item("Zaključani periodi", "BrowseZPER"),
        item("Podesavanje (vlasnika)", "PodesavanjeVlasnika"),
        item("Errorcode 47", "ZZZErrorcode47"),
        exitItem(),
    });
}

ui::MenuEntry maticniPodaciMenu()
{
    return submenu(s("&Matični podaci"), {
        item("Evidencija grla", "BrowseGrla"),
        submenu(s("GOO"), {
            item("Bikovi GOO", "BrowseBikovi_GOO"),
            item("Grla GOO", "BrowseGrla_GOO"),
        }),
        item("Bikovi", "BrowseBikovi"),
        separator(),
        item("Promena vlasnika gazdinstva", "PromenaVlasnika"),
        item("Uvoz iz druge OOO", "UvozGrlaizOOO"),
        item("Promena ID broja", "PromenaCS"),
        item("Evidencija remarkiranih grla", "BrowseRemark"),
        separator(),
        item("Vlasnici", "BrowseVLASNICI"),
        item("Asistenti", "BrowseAsist"),
        item("Mesta", "BrowseMesta"),
        item("Okruzi", "BrowseTrezor"),
        item("Regionalne odgajivačke organizacije", "BrowseSluzbe"),
        item("Rase", "BrowseRase"),
        item("Boksovi", "BrowseBoksovi"),
        item("Šabloni mera", "BrowseSabloniMera"),
        item("Knjige (registara teljenja)", "BrowseKnjige"),
        item("Vrste ugovora", "BrowseUgovori"),
        item("Metode", "BrowseMetode"),
        item("Razlozi izlučenja", "BrowseRIZL"),
        separator(),
        item("Pisma", "BrowsePisma"),
        item("Spisak usluga", "BrowseUsluge"),
        submenu(s("Tabele faktora i kovarijansi"), {
            item("Faktori i kovarijanse za prinos mleka", "BrowseFMleko"),
            item("Faktori za procenat mlečne masti", "BrowseFMasti"),
        }),
    });
}

ui::MenuEntry kontroleMenu()
{
    return submenu(s("Kontrole mlečnosti"), {
        item("1.) Unos kontrola", "BrowseUpareno"),
        item("2.) Pošalji uparene kodove Kvirnu", "PosaljiUpareno"),
        item("3.) Preuzmi rezultate iz Kvirna", "PreuzmiIzKvirna"),
        separator(),
        item("Pregled svih unetih kontrola", "SveKontroleVL"),
        item("Evidencija predatih uzoraka po vlasnicima", "QSpisakUzoraka"),
    });
}

ui::MenuEntry linearneMenu()
{
    return submenu(s("Linearne ocene"), {
        item("Grla na zahtevu za LO", "LOzahtev"),
        item("Linearno ocenjena grla - preuzimanje", "LOocenjeno"),
        item("Linearno ocenjena grla", "LOocenjenoSVE"),
    });
}

ui::MenuEntry registriMenu()
{
    return submenu(s("Registri telenja"), {
        item("Izvod iz knjige registra teljenja", "IzaberiKnjigu"),
        item("Telenja koja nemaju broj u registru", "TelenjaBez"),
        item("Telanja", "SvaTelenja"),
        submenu(s("Zaključivanje registara telenja"), {
            item("1.) Odredi knjige registra za telenja", "OdrediKnjigeRegistra"),
            item("2.) Zaključi registar teljena", "ZakljuciRegistar"),
            item("3.) Dodeli tetovir brojeve u registru telenja", "SetDodelaTetovira"),
            separator(),
            item("Obrisi brojeve registra iz knjige registra teljenja", "SetBrisanjeRegistra"),
            item("Obrisi tetovir brojeve iz registra teladi", "ObrisiTetovireIzRegistra"),
        }),
    });
}

ui::MenuEntry laktacijeMenu()
{
    return submenu(s("Laktacije"), {
        item("Zaključene  laktacije", "BrowseZavrseneL"),
        item("Zaključene laktacije po gazdinstvima", "LaktacijePoVlasnicima"),
        item("Laktacije u toku", "LaktacijeUToku"),
        item("Proizvodnja mleka po odgajivačima", "QSpisakLakt"),
        separator(),
        item("Zaključene laktacije za grla koja nisu u bazi", "SveZakLaktacije"),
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
        item("Izrada uplatnica i zaduženje", "BrowseNUPLAT"),
        separator(),
        item("Stanja komitenata", "BrowseFStanja"),
        item("Finansijske kartice", "IzborVlasnika"),
        separator(),
        item("Formiraj početno stanje finansijskih kartica", "SetKreirajPS"),
    });
}

ui::MenuEntry preglediMenu()
{
    return submenu(s("Pregledi"), {
        item("Izvod iz matične evidencije", "BrowseIzvod"),
        separator(),
        item("Spisak prvotelki", "SpisakPrvotelki"),
        item("Izvod iz GME za prvotelke", "IzvodZaPrvotelke"),
        separator(),
        item("Servis period kod steonih krava", "SPSteone"),
        item("Servis period kod nesteonih krava", "SPNesteone"),
        item("Podaci o poreklu", "PedigreFajl"),
        separator(),
        item("Osemenjavanja", "SvaOsemen"),
        item("Spisak osemenjenih grla", "SpisakOsemenjenih"),
        item("Spisak pripuštenih grla", "SpisakPripustenih"),
        separator(),
        item("Spisak krava pred telenje", "PredTelenje"),
        item("Spisak krava pred zasušenje", "PredZasusenje"),
        item("Proizvodnja i ocena kvaliteta teladi (podmladak)", "IzborKnjigePod"),
        separator(),
        item("Spisak HID brojeva", "BrowseHIDBrojeva"),
        submenu(s("Obrasci"), {
            item("Početno stanje za pregled plodnosti", "PSzaPlodnost"),
            item("Pregled plodnosti krava", "PregledPlodnosti"),
            separator(),
            item("Pregled mlečnosti krava", "PregledMlecnosti"),
            item("Brojno stanje goveda", "PregledBrojnoStanje"),
            item("Brojno stanje goveda po gazdinstvima", "PregledBrojnoStanjeGaz"),
            item("Spisak izlučenih grla", "SpisakIzlucenih"),
            item("Pregled reprodukcije", "PregledReprod"),
            item("Pregled zdravstvenog stanja", "PregledZdrStanja"),
            item("Prijave za evidenciju proizvođača", "IspisPrijava"),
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
        item("Laktacije", "EILaktacije"),
        item("Spisak izlučenih grla", "EIIzlucena"),
    });
}

ui::MenuEntry ostaloMenu()
{
    return submenu(s("Ostalo"), {
        item("Promeni termin muže na radnim listovima", "PromenaTerminaMuze"),
        item("Kreiraj junice u maticnoj evidenciji iz registra telenja", "SetKreiranjaJunica"),
        item("Dodeli klasu grla u matičnoj evidenciji", "OceniGrla"),
        item("Upis kontrola osemenjavanja", "UpisKontrolaOsemenjavanja"),
        item("Upis lečenja (mastitis)", "UpisLecenjaMastitis"),
        separator(),
        submenu(s("Kontrole-provere"), {
            item("Ponovo upiši i svedi na 305 zaključene laktacije", "SetZlaktacije"),
            item("Upisi poslednje (telenje,osemenjavanje,kontrole i laktacije)", "UpisPoslednjih"),
            item("Upiši reg. brojeve i tetovire iz registra u matičnu evidenciju",
                 "UpisRegBrojevaITetovira"),
            item("Upis IDa majki", "UpisIDMajki"),
            item("Provera mesta vlasnika u evidenciji grla", "KorekcijaMesta"),
            item("Sve promene", "SvePromene"),
            item("Prava asistenata", "PravaAsistenata"),
            item("Ukloni oznaku (izbaci sa izvoda) kod svih grla", "UkloniOznakuIzvoda"),
            item("Ukloni oznaku (dopuna izvoda) kod svih grla", "UkloniOznakuDopune"),
            item("Upis HID brojeva", "UpisHIDBrojeva"),
        }),
    });
}

ui::MenuEntry helpMenu()
{
    return submenu(s("&Help"), {
        item("Korisnička podrška", "PomocNaDaljinu"),
        item("Instaliraj MS SQL Client", "InstalacijaSQLKlijenta"),
        helpSystemItem("&Contents", "HelpContents"),
        helpSystemItem("&Search for Help On...", "HelpSearch"),
        helpSystemItem("&How to Use Help", "HelpHowTo"),
        separator(),
        item("Spoj HF i RHF", "SpajanjeHFiRHF"),
        item("Otvori naloge", "OtvoriNaloge"),
        item("Ispravi laktacije", "Ispravi305"),
        item("D-registar", "PreuzmiDRegistar"),
        item("Vrati greškom izlučena grla", "VratiIzlucenaGrla"),
        separator(),
        item("Proveri incest", "ProveraIncesta"),
        separator(),
        item("Dopisi osemenjavanja", kHiddenHelpItem).hide(),
        item("Dopisi ocenjvača", "DopisiOcenjvacaSet"),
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
        kontroleMenu(),
        item("Pedigrei", "PedigreNalozi"),
        item("Izvodi", "IzvodiNalozi"),
        item("Zahtevi GME", "BrowseZahtevHB"),
        linearneMenu(),
        registriMenu(),
        laktacijeMenu(),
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
                  << ui::toolbarButton(s("BrowseUpareno"), s("KONTROLE MLECNOSTI"))
                  << ui::toolbarButton(s("IzborBoksova"), s("PREGLED GRLA PO BOKSOVIMA!"));
    return frame;
}

const QStringList &administratorProcedures()
{
    // The program settings and the locked periods stay open to every user:
    // the rights over the data are the assistants' own (their animals).
    static const QStringList names{QStringLiteral("PravaAsistenata"), QStringLiteral("UpdatePrava"),
                                   QStringLiteral("ZZZErrorcode47"), QStringLiteral("PreuzmiStariProgram")};
    return names;
}

bool isAdministratorProcedure(const QString &procedure)
{
    return administratorProcedures().contains(procedure.trimmed(), Qt::CaseInsensitive);
}

} // namespace krave
