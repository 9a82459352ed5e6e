#pragma once
// What the cattle programs' menu tests check alike: each menu found in the
// frame with its items in order, every item whose procedure is not in the
// program yet starting the placeholder "The Procedure %1 has not been
// defined." by its name, and the toolbar's buttons doing the same. Each
// program's test gives its own menus, items and buttons. Called as
// ASSERT_NO_FATAL_FAILURE(cattletest::expectMenuItems(...)).

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace cattletest {

// How a menu's separators stand among its items' texts.
enum class Separators { LeftOut, AsDash };

// The texts of a menu's actions, a separator left out or as "-".
inline QStringList menuTexts(const QList<QAction *> &actions, Separators separators)
{
    QStringList list;
    for (QAction *action : actions) {
        if (!action->isSeparator())
            list << action->text();
        else if (separators == Separators::AsDash)
            list << QStringLiteral("-");
    }
    return list;
}

// Every entry of the declaration, depth first, with the path of menus above it.
inline void walkMenu(const QList<ui::MenuEntry> &entries, const QStringList &path,
                     const std::function<void(const ui::MenuEntry &, const QStringList &)> &visit)
{
    for (const ui::MenuEntry &entry : entries) {
        visit(entry, path);
        if (entry.kind == ui::MenuEntry::Kind::Submenu)
            walkMenu(entry.children, path + QStringList{entry.text}, visit);
    }
}

// The procedures the declaration's items name, in the menus' order.
inline QStringList menuProcedures(const QList<ui::MenuEntry> &menu)
{
    QStringList procedures;
    walkMenu(menu, {}, [&](const ui::MenuEntry &entry, const QStringList &) {
        if (entry.kind == ui::MenuEntry::Kind::Item && !entry.procedure.isEmpty())
            procedures << entry.procedure;
    });
    return procedures;
}

// Each menu of `expected` (by its title) in the frame, with its items in order.
inline void expectMenuItems(ui::Frame &frame, const QList<std::pair<QString, QStringList>> &expected,
                            Separators separators)
{
    for (const auto &[menu, items] : expected) {
        QMenu *found = frame.menu(menu);
        ASSERT_TRUE(found) << menu.toStdString();
        EXPECT_EQ(menuTexts(found->actions(), separators), items) << menu.toStdString();
    }
}

// Whether an item must be enabled when it is started.
enum class ItemsEnabled { NotChecked, Checked };

// Each of `procedures` the registry does not hold, started from its item:
// one message more, the placeholder naming it; how many there were in
// `undefined` when given.
inline void expectPlaceholderItems(ui::Frame &frame, const ui::ProcedureRegistry &registry,
                                   const ui::MessageRecorder &messages, const QStringList &procedures,
                                   ItemsEnabled enabled, int *undefined = nullptr)
{
    for (const QString &procedure : procedures) {
        if (registry.contains(procedure))
            continue;
        if (undefined)
            ++*undefined;
        const qsizetype before = messages.messages().size();
        QAction *action = frame.action(procedure);
        ASSERT_TRUE(action) << procedure.toStdString();
        if (enabled == ItemsEnabled::Checked) {
            EXPECT_TRUE(action->isEnabled()) << procedure.toStdString();
        }
        action->trigger();
        ASSERT_EQ(messages.messages().size(), before + 1) << procedure.toStdString();
        EXPECT_EQ(messages.messages().last().text,
                  QStringLiteral("The Procedure %1 has not been defined.").arg(procedure));
    }
}

// Each toolbar button of `procedures` (none of them in the program) pressed:
// the placeholder names its procedure.
inline void expectPlaceholderButtons(ui::Frame &frame, const ui::MessageRecorder &messages,
                                     const QList<const char *> &procedures)
{
    for (const char *procedure : procedures) {
        frame.action(QStringLiteral("toolbar:") + QString::fromUtf8(procedure))->trigger();
        EXPECT_EQ(messages.messages().last().text,
                  QStringLiteral("The Procedure %1 has not been defined.").arg(QString::fromUtf8(procedure)));
    }
}

} // namespace cattletest
