#pragma once
// The menus and groups of items the cattle programs' menu bars keep alike: the
// code lists of "&Matični podaci" from the owners on, "Registri telenja",
// "Smotre", "Finansije", "Pregledi" and "e-Izveštaji". Each program declares
// how it writes them (a separator between the groups or none, its own texts and
// procedure names) and the items only it has, each at its place; the rest of
// its menu bar stays in its own folder.

#include "platform/ui/menudeclaration.h"

#include <QtCore/QList>

namespace cattle {

struct MenuLook
{
    bool separatesGroups;                 // a separator between a menu's groups of items
    const char *officesText;              // the regional organisations' code list (UTF-8)
    const char *hidNumbersProcedure;      // "Spisak HID brojeva"
    QList<ui::MenuEntry> reportCodeLists; // after "Metode"
    QList<ui::MenuEntry> calvingLists;    // after "Telanja"
    QList<ui::MenuEntry> dueLists;        // after "Spisak krava pred telenje"
    QList<ui::MenuEntry> fertilityForms;  // after "Pregled plodnosti krava"
    QList<ui::MenuEntry> healthForms;     // after "Pregled zdravstvenog stanja"
    QList<ui::MenuEntry> eReports;        // after "Registri telenja" of "e-Izveštaji"
    const char *sqlClientProcedure;       // "Instaliraj MS SQL Client"; null: none
};

// "Vlasnici" to "Spisak usluga", as "&Matični podaci" ends with them.
QList<ui::MenuEntry> codeListItems(const MenuLook &look);
// "Korisnička podrška" to "&How to Use Help", as "&Help" begins with them
// (the farm program's whole "&Help").
QList<ui::MenuEntry> helpItems(const MenuLook &look);
ui::MenuEntry calvingRegistersMenu(const MenuLook &look);
ui::MenuEntry showsMenu(const MenuLook &look);
ui::MenuEntry financeMenu(const MenuLook &look);
ui::MenuEntry reviewsMenu(const MenuLook &look);
ui::MenuEntry eReportsMenu(const MenuLook &look);

// The program's own menus of the menu bar, each at its place, and its toolbar's.
struct FrameMenus
{
    const char *title;                      // the frame's title (UTF-8)
    ui::MenuEntry file;                     // "&File"
    ui::MenuEntry registry;                 // "&Matični podaci"
    QList<ui::MenuEntry> beforeRegisters;   // after "&Matični podaci"
    QList<ui::MenuEntry> afterRegisters;    // after "Registri telenja"
    ui::MenuEntry other;                    // "Ostalo", after "&Window"
    ui::MenuEntry help;                     // "&Help", the last
    QList<ui::ToolbarEntry> toolbar;        // after the animals' and the owners' registers
};

// The cattle program's frame: its menu bar ("&File", "&Edit", "&Matični
// podaci", the program's menus, "Registri telenja", the program's, "Smotre",
// "Finansije", "Pregledi", "e-Izveštaji", "&Window", "Ostalo", "&Help") and
// its toolbar (the navigation, the animals' register "BrowseGrla" and the
// owners' "BrowseVLASNICI", then the program's buttons).
ui::FrameDeclaration cattleFrame(const MenuLook &look, FrameMenus menus);

} // namespace cattle
