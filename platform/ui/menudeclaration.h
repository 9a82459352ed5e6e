#pragma once
// A program's menu bar and toolbar, declared as data that reads like the
// program's menu table:
//
//   ui::FrameDeclaration frame;
//   frame.menu = {
//       ui::submenu("&File", {
//           ui::standardItem(ui::StandardAction::PrintSetup, "&Print Setup ...", "Setup printer"),
//           ui::menuItem("Promena lozinke", "PromenaLozinke"),
//           ui::menuItem("Preuzmi podatke iz stare verzije", "PreuzmiStariProgram").hide(),
//           ui::separator(),
//           ui::standardItem(ui::StandardAction::Exit, "E&xit", "Exit this application")}),
//       ui::standardEditMenu(),
//       ui::menuItem("Pedigrei", "PedigreNalozi"),   // an item right in the menu bar
//       ui::standardWindowMenu()};
//   frame.toolbar = ui::navigationButtons();
//   frame.toolbar << ui::toolbarButton("BrowseGrla", "EVIDENCIJA GRLA - MATIČNI PODACI", ":/icons/card.png");

#include "toolbardispatcher.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace ui {

// The frame's own actions.
enum class StandardAction { None, PrintSetup, Cut, Copy, Paste, Tile, Cascade, ArrangeIcons, Exit };

struct MenuEntry
{
    enum class Kind { Item, Separator, Submenu };
    Kind kind = Kind::Item;
    QString text;                      // with its '&' accelerator
    QString procedure;                 // started by the item
    StandardAction standard = StandardAction::None;
    QString tip;
    QString id;                        // to find the item later; the procedure's name when empty
    bool isHidden = false;
    bool isDisabled = false;
    QList<MenuEntry> children;         // of a submenu

    MenuEntry hide() const;            // declared hidden (shown later by the program)
    MenuEntry disable() const;         // declared disabled
    MenuEntry named(const QString &id) const;
    MenuEntry withTip(const QString &tip) const;
    // The name the frame finds the entry by: its id, else its procedure, else its text.
    QString key() const;
};

MenuEntry menuItem(const QString &text, const QString &procedure, const QString &tip = QString());
MenuEntry standardItem(StandardAction action, const QString &text, const QString &tip = QString());
MenuEntry separator();
MenuEntry submenu(const QString &text, const QList<MenuEntry> &children);
// A program's menu written as data, its texts in UTF-8: item("Evidencija grla", "BrowseGrla").
MenuEntry item(const char *text, const char *procedure);
// An entry of the help system ("&Contents", ...): the programs ship no help
// file, so it stands where users look for it, disabled, found by its id.
MenuEntry helpSystemItem(const char *text, const char *id);
// The File menu's "&Print Setup ..." and "E&xit".
MenuEntry printSetupItem();
MenuEntry exitItem();
// "&Edit" with Cu&t, &Copy, &Paste; "&Window" with T&ile, &Cascade, &Arrange Icons.
MenuEntry standardEditMenu();
MenuEntry standardWindowMenu();

struct ToolbarEntry
{
    enum class Kind { Navigation, Procedure, Separator };
    Kind kind = Kind::Procedure;
    ToolbarAction navigation = ToolbarAction::First;
    QString procedure;
    QString tip;
    QString iconPath;                  // a file or resource; a text button without one
    QString text;
    QString id;
    QString key() const;
};

// The thirteen list-navigation buttons, with their tips.
QList<ToolbarEntry> navigationButtons();
ToolbarEntry toolbarButton(const QString &procedure, const QString &tip,
                           const QString &iconPath = QString(), const QString &text = QString());
ToolbarEntry toolbarSeparator();

struct FrameDeclaration
{
    QString title;                     // until the program sets its own
    QString iconPath;                  // the program's icon
    QList<MenuEntry> menu;             // the menu bar, left to right
    QList<ToolbarEntry> toolbar;
};

} // namespace ui
