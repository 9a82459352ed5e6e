/*
 * Fills the shared flock frame declaration with Ovce's texts and switches, then prepares the frame
 * built from it. frameDeclaration only returns data, while prepareFrame works on a live ui::Frame
 * and so has to come after the frame is made. The two meet in kLinkWithCorrectionItem: the
 * constant that names the item in the declaration also picks the item to hide again, so both must
 * go on using it.
 */
#include "ovcemenu.h"

#include "families/flock/frame/flockmenu.h"
#include "common/frame/printsetup.h"
#include "families/flock/frame/registration.h"

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

namespace ovce {

// The flock's frame in the sheep's words; the e-reports stand in the
// registry's menu, and the register's repairs also enter the parents' IDs.
ui::FrameDeclaration frameDeclaration()
{
    // Designated initialisers must follow the order in which the flock's struct declares its
    // members, so a new text goes at its member's place, not simply at the end. The menu keys come
    // from the header's constants because the start-up looks these menus up by the same strings; a
    // literal here could drift from them.
    return flock::flockFrameDeclaration({
        .title = kFrameTitle,
        .registryMenu = menus::kGoo,
        .linkWithCorrectionItem = kLinkWithCorrectionItem,
        .animals = "Ovce",
        .ownersTip = "Browse Maticna VLASNICI",
        .milkFactors = "Faktori i kovarijanse za prinose mleka",
        .importItem = "OVCE Uvoz",
        .pedigreeAnimals = "Ovce (podaci za poreklo)",
        .eReportsInRegistry = true,
        .birthsItem = "Jagnjenja",
        .birthRegister = "Registar jagnjenja",
        .closeRegister = "Zaključi registar jagnjenja",
        .deleteRegister = "Obriši registar jagnjenja",
        .openingBalances = "Formiraj početno stanje finansijskih kartica",
        .matingsBySire = "Po ovnovima",
        .matingsByDam = "Po ovcama",
        .matingsSireSummary = "Specifikacija po ovnovima",
        .siresMenu = "Ovnovi",
        .activeSires = "Spisak aktivnih ovnova",
        .expiredSires = "Ovnovi kojima je istekla dozvola",
        .expiringSires = "Ovnovi kojima ističe dozvola za 60 dana",
        .siresWithoutYoung = "Ovnovi bez potomstva stariji od 2 godine",
        // Two blanks before "za", as the users know the item.
        .siresWithoutRequest = "Ovnovi stariji od 12 meseci  za koje nije podnet zahtev",
        .damsWithoutBirth = "Spisak ovaca koje se nisu jagnjile",
        .otherMenu = "Ostalo (ovce)",
        .keysIntoRegister = "Upis kljuceva u registar jagnjenja",
        .partOfNumber = "Upisi DEO za broj GME",
        .classesIntoRegister = "Upis klasa u registar jagnjenja",
        .yieldFromRecords = "Upis proizvodnje vune iz komisijskih zapisnika",
        .matingsFromBirths = "Kreiraj sparivanje na osnovu unetih jagnjenja",
        .sireCheck = "Proveri ID oca u registru jagnjenja",
        .repairsMenu = menus::kHelpOvce,
        .birthScores = "Upisi ocene na jagnjenju",
        .beforeShowRemoval = {ui::item("Upis IDa roditelja na osnovu nadjenih tetovira", "UpisIDaRoditelja")},
    });
}

// The item's key is a plain char constant, so it is decoded as UTF-8 into the QString list the
// helper takes.
void prepareFrame(ui::Frame &frame)
{
    common::connectPrintSetup(frame);
    // The correction run is offered once per key press.
    flock::hideAgainOnceStarted(frame, {QString::fromUtf8(kLinkWithCorrectionItem)});
}

} // namespace ovce
