// The Koze frame as the start-up makes it: its whole menu bar, every menu and
// submenu with its entries in order, letter for letter, what each item starts
// and which entries are hidden, against the checked-in rendering
// (data/menu.txt); the toolbar; each item starting its procedure by name.
//   Regenerate after a deliberate change: KOZE_MENU_UPDATE=1 koze_frame_tests --gtest_filter=KozeMenu.*

#include "koze/frame/kozemenu.h"

#include "families/flock/tests/frame/flockmenufixture.h"

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <functional>

namespace {

using namespace Qt::StringLiterals;

struct MenuTraits
{
    static inline const QString iniFileName = u"Koze.INI"_s;
    static ui::FrameDeclaration frameDeclaration() { return koze::frameDeclaration(); }
    static void prepareFrame(ui::Frame &frame) { koze::prepareFrame(frame); }
};

class KozeMenu : public flockframetest::MenuFixture<MenuTraits>
{
protected:
    // The procedures of the declared items, by the frame's action of each.
    QHash<QAction *, QString> procedures() const
    {
        QHash<QAction *, QString> out;
        std::function<void(const QList<ui::MenuEntry> &)> down = [&](const QList<ui::MenuEntry> &entries) {
            for (const ui::MenuEntry &e : entries) {
                if (!e.procedure.isEmpty())
                    out.insert(frame->action(e.key()), e.procedure);
                down(e.children);
            }
        };
        down(koze::frameDeclaration().menu);
        return out;
    }

    // One line per entry, two blanks deeper per submenu: its text (blanks kept,
    // shown between bars), what it starts, and "(hidden)" or "(greyed)".
    QString rendering() const
    {
        const QHash<QAction *, QString> started = procedures();
        QStringList lines;
        std::function<void(const QList<QAction *> &, int)> down = [&](const QList<QAction *> &actions, int depth) {
            for (QAction *a : actions) {
                QString line = QString(depth * 2, u' ');
                if (a->isSeparator()) {
                    lines << line + u"-"_s;
                    continue;
                }
                line += u'|' + a->text() + u'|';
                if (started.contains(a))
                    line += u" -> "_s + started.value(a);
                // (A hidden entry counts as disabled as well.)
                if (!a->isVisible())
                    line += u" (hidden)"_s;
                else if (!a->isEnabled())
                    line += u" (greyed)"_s;
                lines << line;
                if (a->menu())
                    down(a->menu()->actions(), depth + 1);
            }
        };
        down(frame->menuBar()->actions(), 0);
        return lines.join(u'\n') + u'\n';
    }

};

TEST_F(KozeMenu, TheWholeMenuAsTheUsersKnowIt)
{
    const QString path = QStringLiteral(HERDBOOK_TEST_DATA "/menu.txt");
    const QString actual = rendering();
    if (qEnvironmentVariableIsSet("KOZE_MENU_UPDATE")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(actual.toUtf8());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString expected = QString::fromUtf8(file.readAll());
    EXPECT_EQ(actual.toStdString(), expected.toStdString())
        << "regenerate: KOZE_MENU_UPDATE=1 koze_frame_tests --gtest_filter=KozeMenu.TheWholeMenuAsTheUsersKnowIt";
}

// Each item starts its procedure by name (none is registered here: each says
// so, naming it); "Vlasnici" of the menu and the owners' button start the same list.
TEST_F(KozeMenu, EachItemAndTheOwnersButtonStartTheirProcedure)
{
    const QHash<QAction *, QString> started = procedures();
    ASSERT_FALSE(started.isEmpty());
    for (auto it = started.begin(); it != started.end(); ++it) {
        SCOPED_TRACE(it.value().toStdString());
        const qsizetype before = messages.messages().size();
        it.key()->trigger();
        ASSERT_EQ(messages.messages().size(), before + 1);
        EXPECT_EQ(messages.messages().last().text, u"The Procedure %1 has not been defined."_s.arg(it.value()));
    }

    const QList<QToolBar *> bars = frame->findChildren<QToolBar *>();
    ASSERT_FALSE(bars.isEmpty());
    QList<QAction *> buttons;
    for (QToolBar *bar : bars)
        buttons << bar->actions();
    // The thirteen navigation buttons, then the owners'.
    ASSERT_EQ(buttons.size(), 14);
    const qsizetype before = messages.messages().size();
    buttons.last()->trigger();
    ASSERT_EQ(messages.messages().size(), before + 1);
    EXPECT_EQ(messages.messages().last().text, u"The Procedure BrowseVLASNICI has not been defined."_s);
}

} // namespace
