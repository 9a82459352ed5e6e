#include "kravemenu.h"

#include "families/cattle/frame/cattlemenus.h"

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"


namespace krave {

namespace {

using ui::exitItem;
using ui::item;
using ui::printSetupItem;
using ui::separator;
using ui::submenu;

QString menuText(const char *text)
{
    return QString::fromUtf8(text);
}

// Krave separates the groups of items in its menus.
cattle::MenuLook menuLook()
{
    return {
        .separatesGroups = true,
        .officesText = "Regionalne odgajivačke organizacije",
        .hidNumbersProcedure = "BrowseHIDBrojeva",
        .reportCodeLists = {},
        .calvingLists = {},
        .dueLists = {item("Spisak krava pred zasušenje", "PredZasusenje")},
        .fertilityForms = {separator(), item("Pregled mlečnosti krava", "PregledMlecnosti")},
        .healthForms = {item("Prijave za evidenciju proizvođača", "IspisPrijava")},
        .eReports = {item("Laktacije", "EILaktacije")},
        .sqlClientProcedure = "InstalacijaSQLKlijenta",
    };
}

ui::MenuEntry fileMenu()
{
    return submenu(menuText("&File"), {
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

ui::MenuEntry maticniPodaciMenu(const cattle::MenuLook &look)
{
    return submenu(menuText("&Matični podaci"), QList<ui::MenuEntry>{
        item("Evidencija grla", "BrowseGrla"),
        submenu(menuText("GOO"), {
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
    } + cattle::codeListItems(look) + QList<ui::MenuEntry>{
        submenu(menuText("Tabele faktora i kovarijansi"), {
            item("Faktori i kovarijanse za prinos mleka", "BrowseFMleko"),
            item("Faktori za procenat mlečne masti", "BrowseFMasti"),
        }),
    });
}

ui::MenuEntry kontroleMenu()
{
    return submenu(menuText("Kontrole mlečnosti"), {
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
    return submenu(menuText("Linearne ocene"), {
        item("Grla na zahtevu za LO", "LOzahtev"),
        item("Linearno ocenjena grla - preuzimanje", "LOocenjeno"),
        item("Linearno ocenjena grla", "LOocenjenoSVE"),
    });
}

ui::MenuEntry laktacijeMenu()
{
    return submenu(menuText("Laktacije"), {
        item("Zaključene  laktacije", "BrowseZavrseneL"),
        item("Zaključene laktacije po gazdinstvima", "LaktacijePoVlasnicima"),
        item("Laktacije u toku", "LaktacijeUToku"),
        item("Proizvodnja mleka po odgajivačima", "QSpisakLakt"),
        separator(),
        item("Zaključene laktacije za grla koja nisu u bazi", "SveZakLaktacije"),
    });
}

ui::MenuEntry ostaloMenu()
{
    return submenu(menuText("Ostalo"), {
        item("Promeni termin muže na radnim listovima", "PromenaTerminaMuze"),
        item("Kreiraj junice u maticnoj evidenciji iz registra telenja", "SetKreiranjaJunica"),
        item("Dodeli klasu grla u matičnoj evidenciji", "OceniGrla"),
        item("Upis kontrola osemenjavanja", "UpisKontrolaOsemenjavanja"),
        item("Upis lečenja (mastitis)", "UpisLecenjaMastitis"),
        separator(),
        submenu(menuText("Kontrole-provere"), {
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

ui::MenuEntry helpMenu(const cattle::MenuLook &look)
{
    return submenu(menuText("&Help"), cattle::helpItems(look) + QList<ui::MenuEntry>{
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
    const cattle::MenuLook look = menuLook();
    return cattle::cattleFrame(
        look, {.title = kFrameTitle,
               .file = fileMenu(),
               .registry = maticniPodaciMenu(look),
               .beforeRegisters = {kontroleMenu(), item("Pedigrei", "PedigreNalozi"), item("Izvodi", "IzvodiNalozi"),
                                   item("Zahtevi GME", "BrowseZahtevHB"), linearneMenu()},
               .afterRegisters = {laktacijeMenu()},
               .other = ostaloMenu(),
               .help = helpMenu(look),
               .toolbar = {ui::toolbarButton(menuText("BrowseUpareno"), menuText("KONTROLE MLECNOSTI")),
                           ui::toolbarButton(menuText("IzborBoksova"), menuText("PREGLED GRLA PO BOKSOVIMA!"))}});
}

const QStringList &administratorProcedures()
{
    static const QStringList names{QStringLiteral("BrowseParamet"), QStringLiteral("BrowseZPER"),
                                   QStringLiteral("PravaAsistenata"), QStringLiteral("ZZZErrorcode47"),
                                   QString::fromLatin1(kOldVersionItem)};
    return names;
}

} // namespace krave
