/*
 * Builds the entries of a menu bar and toolbar as plain values, without creating any widgets. The
 * free functions fill in a default entry, and hide, disable, named and withTip each return a
 * changed copy, so calls can be chained inside a nested declaration. key() then gives the name by
 * which an entry is looked up.
 */
#include "menudeclaration.h"

namespace ui {

MenuEntry MenuEntry::hide() const
{
    // The entry itself stays as it was, so the result has to be used. A submenu's children are
    // copied with their own flags unchanged.
    MenuEntry copy = *this;
    copy.isHidden = true;
    return copy;
}

MenuEntry MenuEntry::disable() const
{
    MenuEntry copy = *this;
    copy.isDisabled = true;
    return copy;
}

MenuEntry MenuEntry::named(const QString &name) const
{
    MenuEntry copy = *this;
    copy.id = name;
    return copy;
}

MenuEntry MenuEntry::withTip(const QString &text) const
{
    MenuEntry copy = *this;
    copy.tip = text;
    return copy;
}

QString MenuEntry::key() const
{
    if (!id.isEmpty())
        return id;
    if (!procedure.isEmpty())
        return procedure;
    // Reached by standard items and submenus that were given no id, and the text keeps its '&':
    // exitItem() has the key "E&xit". A separator's key is empty.
    return text;
}

MenuEntry menuItem(const QString &text, const QString &procedure, const QString &tip)
{
    MenuEntry entry;
    entry.text = text;
    entry.procedure = procedure;
    entry.tip = tip;
    return entry;
}

MenuEntry standardItem(StandardAction action, const QString &text, const QString &tip)
{
    MenuEntry entry;
    entry.text = text;
    entry.standard = action;
    entry.tip = tip;
    return entry;
}

MenuEntry separator()
{
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::Separator;
    return entry;
}

MenuEntry item(const char *text, const char *procedure)
{
    return menuItem(QString::fromUtf8(text), QString::fromUtf8(procedure));
}

MenuEntry helpSystemItem(const char *text, const char *id)
{
    // With no procedure to fall back on, the key is the id, or the text if the id is empty.
    return menuItem(QString::fromUtf8(text), QString()).named(QString::fromUtf8(id)).disable();
}

MenuEntry printSetupItem()
{
    return standardItem(StandardAction::PrintSetup, QStringLiteral("&Print Setup ..."), QStringLiteral("Setup printer"));
}

MenuEntry exitItem()
{
    return standardItem(StandardAction::Exit, QStringLiteral("E&xit"), QStringLiteral("Exit this application"));
}

MenuEntry submenu(const QString &text, const QList<MenuEntry> &children)
{
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::Submenu;
    entry.text = text;
    // The entry holds its own copy of the list, so later changes to the caller's list do not reach
    // the submenu.
    entry.children = children;
    return entry;
}

MenuEntry standardEditMenu()
{
    return submenu(QStringLiteral("&Edit"),
                   {standardItem(StandardAction::Cut, QStringLiteral("Cu&t")),
                    standardItem(StandardAction::Copy, QStringLiteral("&Copy")),
                    standardItem(StandardAction::Paste, QStringLiteral("&Paste"))});
}

MenuEntry standardWindowMenu()
{
    return submenu(QStringLiteral("&Window"),
                   {standardItem(StandardAction::Tile, QStringLiteral("T&ile")),
                    standardItem(StandardAction::Cascade, QStringLiteral("&Cascade")),
                    standardItem(StandardAction::ArrangeIcons, QStringLiteral("&Arrange Icons"))});
}

QString ToolbarEntry::key() const
{
    if (!id.isEmpty())
        return id;
    if (kind == Kind::Navigation)
        return toolbarTip(navigation);
    return procedure;
}

QList<ToolbarEntry> navigationButtons()
{
    QList<ToolbarEntry> list;
    for (int i = 0; i < kToolbarActionCount; ++i) {
        ToolbarEntry entry;
        entry.kind = ToolbarEntry::Kind::Navigation;
        // Relies on the ToolbarAction values running from 0 to kToolbarActionCount - 1 without
        // gaps; their numeric order is the order of the buttons.
        entry.navigation = ToolbarAction(i);
        entry.tip = toolbarTip(entry.navigation);
        list << entry;
    }
    return list;
}

ToolbarEntry toolbarButton(const QString &procedure, const QString &tip, const QString &iconPath,
                           const QString &text)
{
    ToolbarEntry entry;
    entry.kind = ToolbarEntry::Kind::Procedure;
    // Also the button's key as long as no id is set, so two buttons for the same procedure need
    // ids to be told apart.
    entry.procedure = procedure;
    entry.tip = tip;
    entry.iconPath = iconPath;
    entry.text = text;
    return entry;
}

ToolbarEntry toolbarSeparator()
{
    ToolbarEntry entry;
    entry.kind = ToolbarEntry::Kind::Separator;
    return entry;
}

} // namespace ui
