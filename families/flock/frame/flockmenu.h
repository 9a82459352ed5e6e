#pragma once
// The frame of a flock program as data: the menu bar from &File to &Help in
// the order the users know, the thirteen navigation buttons and the owners'
// button of the toolbar. Both flock programs keep the same menus with the
// same procedures; a program declares the texts that name its animals and
// its births, and the items only it has, at the places the menus keep for
// them:
//
//   ui::FrameDeclaration frame = flock::flockFrameDeclaration({
//       .title = "MATIČNA EVIDENCIJA OVACA", .animals = "Ovce", ..., .birthsItem = "Jagnjenja", ...});

#include "platform/ui/menudeclaration.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace flock {

// The program's texts (UTF-8) and items. An empty list adds nothing.
struct FlockMenuDeclaration
{
    const char *title = "";                 // the frame's window title
    const char *registryMenu = "";          // the main organisation's registry menu, as the start-up finds it
    const char *linkWithCorrectionItem = "";   // the id of the hidden correction run of "Poveži poreklo"

    // &File
    QList<ui::MenuEntry> afterCentralLink = {};   // after "Poveži se sa GOO"
    // &Matični podaci
    const char *animals = "";               // the register, also in the registry menu ("Ovce")
    const char *ownersTip = "";             // the tip of "Vlasnici" (none when empty)
    QList<ui::MenuEntry> beforeServices = {};     // before "Spisak usluga"
    const char *milkFactors = "";           // the milk yield's factors and covariances
    const char *importItem = "";            // "OVCE Uvoz"
    // The registry menu
    QList<ui::MenuEntry> afterRegistryOffices = {};   // after "ROO"
    const char *pedigreeAnimals = "";       // "Ovce (podaci za poreklo)"
    bool eReportsInRegistry = false;        // "e-Izveštaji" at the registry menu's end, else in the menu bar after it
    // The menu bar's births and Registri
    const char *birthsItem = "";            // "Jagnjenja"
    const char *birthRegister = "";
    const char *closeRegister = "";
    const char *deleteRegister = "";
    // Finansije
    const char *openingBalances = "";
    // Pregledi
    const char *matingsBySire = "";
    const char *matingsByDam = "";
    const char *matingsSireSummary = "";
    const char *siresMenu = "";
    const char *activeSires = "";
    const char *expiredSires = "";
    const char *expiringSires = "";
    const char *siresWithoutYoung = "";
    const char *siresWithoutRequest = "";
    QList<ui::MenuEntry> afterBreeders = {};      // after "Spisak odgajivaca"
    const char *damsWithoutBirth = "";
    // Ostalo
    const char *otherMenu = "";
    const char *keysIntoRegister = "";
    const char *partOfNumber = "";          // UpisDela
    const char *classesIntoRegister = "";
    const char *yieldFromRecords = "";      // UpisVuneIzKZ
    const char *matingsFromBirths = "";
    // &Help
    const char *sireCheck = "";             // IspraviIDoca
    QList<ui::MenuEntry> afterSireCheck = {};
    const char *repairsMenu = "";           // the hidden submenu of the register's repairs, shown by its key
    const char *birthScores = "";           // UpisOcenaNaJagnjenju
    QList<ui::MenuEntry> beforeShowRemoval = {};  // before "Obrisi smotru vlasnika"
};

ui::FrameDeclaration flockFrameDeclaration(const FlockMenuDeclaration &d);

// The items only an administrator may start (common/frame/framerights.h):
// the settings and the schema conversion of both programs' menus (a program adds
// the items only it has).
QStringList flockAdministratorItems();

} // namespace flock
