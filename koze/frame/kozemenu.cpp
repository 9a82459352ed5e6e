/*
 * Supplies Koze's side of a frame shared with the other flock program: its captions and extra menu
 * items as data, and then the wiring that needs a live window. The declaration is only a value
 * handed to the shared builder, so nothing is started or shown while it is made. The finishing
 * step works on the frame itself and finds two of its items again by the key constants that the
 * declaration used.
 */
#include "kozemenu.h"

#include "families/flock/frame/flockmenu.h"
#include "common/frame/printsetup.h"
#include "families/flock/frame/registration.h"

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

namespace koze {

// The flock's frame in the goats' words, with the items only Koze has: the
// old program's take-over (hidden), the letters, the registry's breeds, the
// holdings' list and their entry; the e-reports stand in the menu bar.
ui::FrameDeclaration frameDeclaration()
{
    using ui::item;
    // The initializers are designated, so they must keep the order in which the shared struct
    // declares its fields, and a field left out takes its default. An item's second text is the
    // procedure it starts: kOldProgramItem is "PreuzmiStariProgram", the very name
    // registerMigrationProcedures registers, so the two must change together.
    return flock::flockFrameDeclaration({
        .title = kFrameTitle,
        .registryMenu = menus::kGoo,
        .linkWithCorrectionItem = kLinkWithCorrectionItem,
        .afterCentralLink = {item("Preuzmi iz starog programa", kOldProgramItem).hide()},
        .animals = "Koze",
        .beforeServices = {item("Pisma", "BrowsePisma")},
        .milkFactors = "Faktori i kovarijanse za prinos mleka",
        .importItem = "KOZE Uvoz",
        .afterRegistryOffices = {item("Rase", "BrowseRaseGOO")},
        .pedigreeAnimals = "Koze (podaci za poreklo)",
        .eReportsInRegistry = false,
        .birthsItem = "Jarenja",
        .birthRegister = "Registar jarenja",
        .closeRegister = "Zaključi registar jarenja",
        .deleteRegister = "Obriši registar jarenja",
        .openingBalances = "Formiranje početnog stanja",
        .matingsBySire = "Po jarčevima",
        .matingsByDam = "Po kozama",
        .matingsSireSummary = "Specifikacija po jarčevima",
        .siresMenu = "Jarčevi",
        .activeSires = "Spisak aktivnih jarčeva",
        .expiredSires = "Jarčevi kojima je istekla dozvola",
        .expiringSires = "Jarčevi kojima ističe dozvola za 60 dana",
        .siresWithoutYoung = "Jarčevi bez potomstva stariji od 2 godine",
        .siresWithoutRequest = "Jarčevi stariji od 12 meseci za koje nije podnet zahtev",
        .afterBreeders = {item("Spisak HID brojeva", "BrowseHIDBrojeva")},
        .damsWithoutBirth = "Spisak koza koje se nisu jarile",
        .otherMenu = "Ostalo (koze)",
        .keysIntoRegister = "Upis ključeva u registar jarenja",
        .partOfNumber = "Upisi DEO uz broj GME",
        .classesIntoRegister = "Upis klasa u registar jarenja",
        .yieldFromRecords = "Upis proizvodnje mleka iz komisijskih zapisnika",
        .matingsFromBirths = "Kreiraj sparivanje na osnovu unetih jarenja",
        .sireCheck = "Proveri ID oca u registru jarenja",
        .afterSireCheck = {item("Upis HID brojeva", "UpisHIDova")},
        .repairsMenu = menus::kHelpKoze,
        .birthScores = "Upiši ocene na jarenju",
    });
}

void prepareFrame(ui::Frame &frame)
{
    common::connectPrintSetup(frame);
    // The keys must equal the item names in the declaration, hence the same constants; another
    // item meant to vanish after use has to be listed here too.
    flock::hideAgainOnceStarted(frame, {QString::fromUtf8(kOldProgramItem), QString::fromUtf8(kLinkWithCorrectionItem)});
}

} // namespace koze
