/*
 * Assembles the frame from nested lists of captions and procedure names; nothing here starts a
 * procedure. One set of look options feeds the shared cattle builders of the code lists, the help
 * items and the frame as a whole, while the entries peculiar to Goveda are written out here. The
 * declaration comes first and the preparation second, because the latter works on the finished
 * frame and finds its submenu by caption. Captions and procedure names are therefore keys as well
 * as text.
 */
#include "govedamenu.h"

#include "common/frame/printsetup.h"

#include "families/cattle/frame/cattlemenus.h"

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"


namespace goveda {

namespace {

using ui::exitItem;
using ui::item;
using ui::printSetupItem;
using ui::submenu;

// The captions hold letters such as "ž" and "č", so their bytes are read as UTF-8; read as
// Latin-1, each of these would come out as two wrong characters.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

ui::MenuEntry fileMenu()
{
    // The hidden take-over item is named by the shared constant because the unlock keys and the
    // administrator's list refer to it by the same name.
    return submenu(s("&File"), {
        printSetupItem(),
        item("Update (ažuriranje poslednje verzije programa)", "AzuriranjePrograma"),
        item("Promena lozinke", "PromenaLozinke"),
        item("Preuzmi podatke iz stare verzije", kOldVersionItem).hide(),
        item("Postavke programa", "BrowseParamet"),
        item("Uvid za ROO i GOO u matične listove", "DozvoliUvid"),
        item("Zaključani periodi", "BrowseZPER"),
        item("Errorcode 47", "ZZZErrorcode47"),
        exitItem(),
    });
}

// Goveda writes its menus without separators.
cattle::MenuLook menuLook()
{
    // Designated initialisers must stay in the order in which MenuLook declares its members, or
    // this does not compile.
    return {
        .separatesGroups = false,
        .officesText = "Regionalne odgaivačke organizacije",
        .hidNumbersProcedure = "BrowseHIDbrojeva",
        .reportCodeLists = {item("Podaci za izveštaje", "BrowsePIzvest")},
        .calvingLists = {item("Telenja (otac u evidenciji OOO)", "TelenjaOtacUooo")},
        .dueLists = {},
        .fertilityForms = {},
        .healthForms = {},
        .eReports = {},
        .sqlClientProcedure = "InstalirajSQLClient",
    };
}

ui::MenuEntry maticniPodaciMenu()
{
    // The list type is spelled out because a bare braced list cannot stand on the left of "+"; the
    // shared code lists follow the items written here.
    return submenu(s("&Matični podaci"), QList<ui::MenuEntry>{
        item("Evidencija grla", "BrowseGrla"),
        item("Grla koja nisu u bazi (podaci za poreklo)", "BrowseMAJPOR"),
        item("Evidencija bikova", "BrowseBikovi"),
        item("Evidencija bikova GOO", "BrowseBikoviGOO"),
        item("Promena vlasnika gazdinstva", "PromenaVlasnika"),
        item("Uvoz iz druge OOO", "UvozGrlaizOOO"),
        item("Promena ID broja", "PromenaCS"),
        item("Evidencija remarkiranih grla", "BrowseRemark"),
    } + cattle::codeListItems(menuLook()));
}

ui::MenuEntry ostaloMenu()
{
    // This caption must stay equal to menus::kOstalo, by which prepareFrame disables the submenu
    // and the first unlock key refers to it.
    return submenu(s("Ostalo"), {
        item("Kreiraj junice u maticnoj evidenciji iz registra telenja", "SetKreiranjaJunica"),
        submenu(s("Kontrole-provere"), {
            item("Upisi poslednje (telenje,osemenjavanje)", "UpisPoslednjih"),
            item("Upisi kontrole osemenjavanja", "UpisKontrolaOsemenjavanja"),
            item("Upiši reg. brojeve u matičnu evidenciju", "UpisRegBrojeva"),
            item("Upis  IDa majki", "UpisIDMajki"),
            item("Provera mesta vlasnika u evidenciji grla", "KorekcijaMesta"),
            item("Sve promene", "SvePromene"),
            item("Prava asistenata", "PravaAsistenata"),
            item("Ukloni oznaku (izbaci sa izvoda) kod svih grla", "UkloniOznakuIzbaci"),
            item("Ukloni oznaku (dopuna izvoda) kod svih grla", "UkloniOznakuDopuna"),
            item("Upis HID brojeva", "UpisHIDBrojeva"),
        }),
    });
}

ui::MenuEntry helpMenu(const cattle::MenuLook &look)
{
    // The shared help items come first. "DopisiOsemen" repeats the text of
    // kInseminationLettersItem, which the first unlock key uses, so the two must change together.
    return submenu(s("&Help"), cattle::helpItems(look) + QList<ui::MenuEntry>{
        item("Otvori naloge i upisi ID bikova", "OtvoriNalogeIDBikova"),
        item("Vrati greškom izlučena grla", "VratiIzlucenaGrla"),
        item("Knjiga registra Sarole (Cxx-Šxx)", "PromenaKnjigeSarole"),
        item("Upiši većinski gen u rasu u telenjima", "UpisVecinskogGena"),
        item("Proveri incest", "ProveriIncest"),
        item("Dopisi osemenjavanja", "DopisiOsemen").hide(),
    });
}

} // namespace

ui::FrameDeclaration frameDeclaration()
{
    // The frame and its Help menu share this one look, while the registry menu calls menuLook()
    // for itself and so gets equal values.
    const cattle::MenuLook look = menuLook();
    return cattle::cattleFrame(
        look, {.title = kFrameTitle,
               .file = fileMenu(),
               .registry = maticniPodaciMenu(),
               .beforeRegisters = {item("Pedigrei", "PedigreNalozi"), item("Zahtevi GME", "BrowseZahtevHB"),
                                   item("Izvodi", "IzvodiNalozi")},
               .afterRegisters = {},
               .other = ostaloMenu(),
               .help = helpMenu(look),
               .toolbar = {ui::toolbarButton(s("IzborBoksa"), s("PREGLED GRLA PO BOKSOVIMA!"))}});
}

void prepareFrame(ui::Frame &frame)
{
    frame.setItemEnabled(s(menus::kOstalo), false);
    common::connectPrintSetup(frame);
}

const QStringList &administratorItems()
{
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid. Each name must match its item's procedure name in the menus above.
    static const QStringList names{QStringLiteral("BrowseParamet"), QStringLiteral("BrowseZPER"),
                                   QStringLiteral("PravaAsistenata"), QStringLiteral("ZZZErrorcode47"),
                                   QString::fromLatin1(kOldVersionItem)};
    return names;
}

} // namespace goveda
