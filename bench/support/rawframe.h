// The raw side of a program's frame: a plain main window with the menu bar,
// the toolbar and the workspace a program's frame makes from its declaration
// (the same texts, submenus, hidden and greyed entries, the same buttons with
// the same icons, the program's own window and button icons), without the
// frame's lookups and procedure starts, opened maximised as a first start
// opens the frame. The start benchmarks compare a program's start with this,
// so that both sides put the same window on the screen.
#pragma once

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBar>

#include <functional>

namespace benchsupport {

// What a program draws into its frame besides the declaration: its window's
// icon and the icons of its large buttons (by procedure).
struct RawFrameIcons
{
    std::function<QIcon()> window;
    std::function<QIcon(const QString &procedure)> button;
    QStringList buttons;
};


inline void addRawMenuEntry(const ui::MenuEntry &entry, QMenuBar *bar, QMenu *menu, QObject *owner)
{
    switch (entry.kind) {
    case ui::MenuEntry::Kind::Separator:
        if (menu)
            menu->addSeparator();
        else
            bar->addSeparator();
        return;
    case ui::MenuEntry::Kind::Submenu: {
        QMenu *sub = menu ? menu->addMenu(entry.text) : bar->addMenu(entry.text);
        sub->setToolTipsVisible(true);
        sub->menuAction()->setStatusTip(entry.tip);
        sub->menuAction()->setVisible(!entry.isHidden);
        sub->menuAction()->setEnabled(!entry.isDisabled);
        for (const ui::MenuEntry &child : entry.children)
            addRawMenuEntry(child, bar, sub, owner);
        return;
    }
    case ui::MenuEntry::Kind::Item:
        break;
    }
    auto *action = new QAction(entry.text, owner);
    action->setToolTip(entry.tip.isEmpty() ? QString(entry.text).remove(QLatin1Char('&')) : entry.tip);
    action->setStatusTip(entry.tip);
    action->setVisible(!entry.isHidden);
    action->setEnabled(!entry.isDisabled);
    if (menu)
        menu->addAction(action);
    else
        bar->addAction(action);
}

// The window of `declaration` titled `title`, with `icons`, as a first start
// opens it (its normal size the first start's, maximised), shown, and painted
// once by the events that follow; the caller deletes it.
inline QMainWindow *openRawFrame(const ui::FrameDeclaration &declaration, const QString &title,
                                 const RawFrameIcons &icons = {})
{
    auto *w = new QMainWindow;
    w->setWindowTitle(title);
    if (!declaration.iconPath.isEmpty())
        w->setWindowIcon(QIcon(declaration.iconPath));
    if (icons.window)
        w->setWindowIcon(icons.window());
    w->setCentralWidget(new QMdiArea(w));
    for (const ui::MenuEntry &entry : declaration.menu)
        addRawMenuEntry(entry, w->menuBar(), nullptr, w);
    QToolBar *bar = w->addToolBar(QStringLiteral("Toolbar"));
    bar->setMovable(false);
    for (const ui::ToolbarEntry &entry : declaration.toolbar) {
        if (entry.kind == ui::ToolbarEntry::Kind::Separator) {
            bar->addSeparator();
            continue;
        }
        QIcon icon = entry.iconPath.isEmpty() ? QIcon() : QIcon(entry.iconPath);
        if (icon.isNull() && entry.kind == ui::ToolbarEntry::Kind::Navigation)
            icon = ui::navigationIcon(entry.navigation, w->style());
        QAction *action = bar->addAction(icon, entry.text.isEmpty() && icon.isNull() ? entry.tip.left(12) : entry.text);
        if (icons.button && entry.kind != ui::ToolbarEntry::Kind::Navigation)
            for (const QString &procedure : icons.buttons)
                if (procedure.compare(entry.key(), Qt::CaseInsensitive) == 0)
                    action->setIcon(icons.button(procedure));
        action->setToolTip(entry.tip);
        action->setStatusTip(entry.tip);
        // The navigation buttons wait for a list to act on.
        action->setEnabled(entry.kind != ui::ToolbarEntry::Kind::Navigation);
    }
    w->resize(QSize(1024, 700).boundedTo(w->screen()->availableGeometry().size()));
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
    w->show();
    QApplication::processEvents();
    return w;
}

} // namespace benchsupport
