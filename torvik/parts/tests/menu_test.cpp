// Torvik's frame as its start opens it on this computer's screen: the menu
// bar, its menus and the toolbar in their order and texts; each menu item
// opened (a window opens or its procedure runs), each navigation button
// pressed on the cows list, and nothing of the frame left out.

#include "startfixture.h"

#include "families/cattle/tests/frame/cattlemenuchecks.h"

#include "torvik/parts/remotedisplay.h"

#include "platform/core/tests/qtprint.h"
#include "platform/ui/list/recordlistview.h"

#include <QtGui/QClipboard>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenuBar>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace torvikmenu {

class TorvikMenu : public torvikstart::StartTest
{
protected:
    // Torvik started on a local screen over organisation 1, whose farm 0012
    // has three cows; the version database lists this very version.
    void SetUp() override
    {
        StartTest::SetUp();
        if (HasFatalFailure())
            return;
        torvik::detectRemoteDisplay();
        ASSERT_FALSE(common::services().remoteDisplay);
        makeCowsDatabase(1);
        addCow(1, u"RS0000001202"_s);
        addCow(1, u"RS0000001203"_s);
        handOff(1, u"0012"_s);
        common::services().versionDatabase = [this](const core::InstallationSettings &) {
            return std::make_unique<torvikstart::OtherVersion>(&requests, &versionsRead, QStringList{u"2.3.37"_s});
        };
        common::services().versionCheckFile = [] { return std::make_unique<torvikstart::NoCheckYet>(); };
        common::services().startUpdater = [this] {
            ++updaterStarts;
            return true;
        };
        common::services().halt = [this] { ++halts; };
        common::services().startRemoteHelp = [this] {
            ++remoteHelpStarts;
            return true;
        };
        ASSERT_EQ(start(), common::Main::Outcome::Opened) << messageTexts().join(u'\n').toStdString();
        ASSERT_TRUE(messageTexts().isEmpty()) << messageTexts().join(u'\n').toStdString();
        frame = main->frame();
        activate(frame);
    }

    // Opens the cows list from the menu, its window maximised in the frame.
    ui::ListWindow *openCowsList()
    {
        frame->action(u"BrowseKrave"_s)->trigger();
        const QList<ui::ListWindow *> open = cowsLists();
        if (open.size() != 1)
            return nullptr;
        open.first()->window()->showMaximized();
        QApplication::processEvents();
        return open.first();
    }

    // The cows list's window in the frame's window area.
    QMdiSubWindow *subWindow(const ui::ListWindow *list) const
    {
        for (QMdiSubWindow *child : frame->mdiArea()->subWindowList()) {
            if (child == list->window() || child->widget() == list->window())
                return child;
        }
        return nullptr;
    }

    // The messages shown from `from` on.
    QStringList shownSince(qsizetype from) const
    {
        return messageTexts().mid(from);
    }

    // Closes the first dialog that opens, once it is open, and gives its class name.
    void onDialog(QString *opened)
    {
        windowWatch().wait(
            u"a dialog"_s, [](const QWidget *w) { return qobject_cast<const QDialog *>(w) != nullptr; },
            [opened](QWidget *w) {
                *opened = QString::fromLatin1(w->metaObject()->className());
                static_cast<QDialog *>(w)->reject();
            },
            true);
    }

    torvikstart::DisplayEnvironment environment;
    ui::Frame *frame = nullptr;
    QList<common::UpdateRequest> requests;
    int versionsRead = 0;
    int updaterStarts = 0;
    int halts = 0;
    int remoteHelpStarts = 0;
};

// An entry of a menu in its order; the help system's items stand disabled.
struct Entry
{
    const char *text;
    bool disabled = false;
};

struct MenuCase
{
    const char *menu;   // its key; empty: the menu bar itself
    std::vector<Entry> entries;
};

const std::vector<MenuCase> &menuTree()
{
    static const std::vector<MenuCase> tree{
        {"", {{"&File"}, {"&Edit"}, {"Krave"}, {"&Window"}, {"&Help"}}},
        {"File", {{"&Print Setup ..."}, {"-"}, {"Update (Ažuriranje programa)"}, {"E&xit"}}},
        {"Edit", {{"Cu&t"}, {"&Copy"}, {"&Paste"}}},
        {"Window", {{"T&ile"}, {"&Cascade"}, {"&Arrange Icons"}}},
        {"Help",
         {{"Korisnička podrška"},
          {"&Contents", true},
          {"&Search for Help On...", true},
          {"&How to Use Help", true}}},
    };
    return tree;
}

// Each menu holds its entries in their order and texts, and each item,
// opened, does what it stands for: the cows list opens and takes its item,
// the clipboard's items act on the entry with the cursor, the window items
// arrange the cows list, the printer's page set-up opens, the check for a new
// version and the remote help's question run, and "E&xit" closes the frame.
TEST_F(TorvikMenu, EveryMenuHoldsItsEntriesInOrderAndEachItemStartsItsProcedure)
{
    QHash<QString, QAction *> items;   // by text
    QStringList menus;
    for (const MenuCase &menu : menuTree()) {
        SCOPED_TRACE(menu.menu);
        const QString key = QString::fromUtf8(menu.menu);
        QMenu *found = key.isEmpty() ? nullptr : frame->menu(key);
        ASSERT_TRUE(key.isEmpty() || found);
        if (found)
            menus << found->title();
        const QList<QAction *> actions = found ? found->actions() : frame->menuBar()->actions();
        QStringList expected;
        for (const Entry &entry : menu.entries)
            expected << QString::fromUtf8(entry.text);
        ASSERT_EQ(cattletest::menuTexts(actions, cattletest::Separators::AsDash), expected);
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const Entry &entry = menu.entries[size_t(i)];
            SCOPED_TRACE(entry.text);
            EXPECT_TRUE(actions[i]->isVisible());
            EXPECT_EQ(actions[i]->isEnabled(), !entry.disabled);
            if (!actions[i]->isSeparator() && !actions[i]->menu() && !entry.disabled)
                items.insert(actions[i]->text(), actions[i]);
        }
    }

    ui::ListWindow *list = nullptr;
    QMdiSubWindow *child = nullptr;
    QLineEdit *locator = nullptr;
    const QRect area = frame->mdiArea()->viewport()->rect();
    auto focusLocator = [&](const QString &text) {
        locator->setText(text);
        locator->selectAll();
        locator->setFocus();
        return QApplication::focusWidget() == locator;
    };
    const qsizetype before = messages.messages().size();
    int notesShown = 0;
    QString dialog;
    // In this order: the cows list first, which the clipboard and the window
    // items act on; "E&xit" last.
    const std::vector<std::pair<const char *, std::function<void(QAction *)>>> openings{
        {"Krave",
         [&](QAction *item) {
             item->trigger();
             ASSERT_EQ(cowsLists().size(), 1);
             list = cowsLists().first();
             EXPECT_EQ(list->list()->rowCount(), 3);
             EXPECT_FALSE(item->isEnabled());   // one cows list at a time
             child = subWindow(list);
             ASSERT_TRUE(child);
             locator = child->findChild<QLineEdit *>(u"locator"_s);
             ASSERT_TRUE(locator);
         }},
        {"Cu&t",
         [&](QAction *item) {
             ASSERT_TRUE(focusLocator(u"1202"_s));
             item->trigger();
             EXPECT_EQ(locator->text(), QString());
             EXPECT_EQ(QApplication::clipboard()->text(), u"1202"_s);
         }},
        {"&Copy",
         [&](QAction *item) {
             ASSERT_TRUE(focusLocator(u"1201"_s));
             item->trigger();
             EXPECT_EQ(locator->text(), u"1201"_s);
             EXPECT_EQ(QApplication::clipboard()->text(), u"1201"_s);
         }},
        {"&Paste",
         [&](QAction *item) {
             ASSERT_TRUE(focusLocator(QString()));
             item->trigger();
             EXPECT_EQ(locator->text(), u"1201"_s);
         }},
        {"T&ile",
         [&](QAction *item) {
             child->showNormal();
             child->setGeometry(QRect(QPoint(60, 40), child->minimumSizeHint()));
             item->trigger();
             EXPECT_EQ(child->pos(), QPoint(0, 0));
             EXPECT_EQ(child->size(), area.size().expandedTo(child->minimumSize()));
         }},
        {"&Cascade",
         [&](QAction *item) {
             child->move(60, 40);
             item->trigger();
             EXPECT_EQ(child->pos(), QPoint(0, 0));
         }},
        {"&Arrange Icons",
         [&](QAction *item) {
             child->showMinimized();
             child->move(120, 10);
             item->trigger();
             EXPECT_EQ(child->pos(), QPoint(0, frame->mdiArea()->viewport()->height() - child->height()));
             child->showNormal();
         }},
        {"&Print Setup ...",
         [&](QAction *item) {
             onDialog(&dialog);
             item->trigger();
             EXPECT_EQ(dialog, u"QPageSetupDialog"_s);
         }},
        {"Update (Ažuriranje programa)",
         [&](QAction *item) {
             onWindow(u"PokaziVer"_s, [&notesShown](QWidget *w) {
                 ++notesShown;
                 w->close();
             });
             messages.setAnswer(2);
             const qsizetype from = messages.messages().size();
             item->trigger();
             ASSERT_TRUE(QTest::qWaitFor([&] { return messages.messages().size() >= from + 2; }, 120000));
             EXPECT_EQ(shownSince(from), (QStringList{u"Vaš program je ažuran. Koristite poslednju verziju programa."_s,
                                                      u"Želite li preuzeti poslednju verziju programa ?"_s}));
             EXPECT_EQ(notesShown, 1);
             EXPECT_EQ(updaterStarts, 0);
         }},
        {"Korisnička podrška",
         [&](QAction *item) {
             messages.setAnswer(1);
             const qsizetype from = messages.messages().size();
             item->trigger();
             ASSERT_TRUE(QTest::qWaitFor([&] { return messages.messages().size() > from; }, 120000));
             EXPECT_EQ(shownSince(from), QStringList{u"Pokreni AnyDesk za pomoć na daljinu?"_s});
             EXPECT_EQ(messages.messages().last().buttons, (QStringList{u"Da"_s, u"Ne"_s}));
             EXPECT_EQ(remoteHelpStarts, 1);
         }},
        {"E&xit",
         [&](QAction *item) {
             item->trigger();
             EXPECT_FALSE(frame->isVisible());
             EXPECT_FALSE(child->isVisible());
         }},
    };
    QStringList opened;
    for (const auto &[text, open] : openings) {
        SCOPED_TRACE(text);
        QAction *item = items.value(QString::fromUtf8(text));
        ASSERT_TRUE(item);
        opened << item->text();
        ASSERT_NO_FATAL_FAILURE(open(item));
    }
    EXPECT_EQ(halts, 0);
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_EQ(messages.messages().size(), before + 3) << messageTexts().join(u'\n').toStdString();

    // Nothing of the frame is left out above: no item, no menu.
    QStringList declaredItems;
    QStringList declaredMenus;
    cattletest::walkMenu(torvik::frameDeclaration().menu, {}, [&](const ui::MenuEntry &entry, const QStringList &) {
        if (entry.kind == ui::MenuEntry::Kind::Submenu)
            declaredMenus << entry.text;
        else if (entry.kind == ui::MenuEntry::Kind::Item && !entry.isDisabled)
            declaredItems << entry.text;
    });
    declaredItems.sort();
    declaredMenus.sort();
    opened.sort();
    menus.sort();
    EXPECT_EQ(declaredItems, opened);
    EXPECT_EQ(declaredMenus, menus);
}

// The thirteen navigation buttons in their order, off while no window answers
// them; on the cows list each moves it, puts the cursor in its locator, or
// reaches the cow form, which refuses to insert, change or delete: nothing
// is written and the list keeps its rows.
TEST_F(TorvikMenu, EveryToolbarButtonActsOnTheCowsList)
{
    const QStringList tips{u"Go to the First Page"_s, u"Go to the Prior Page"_s, u"Go to the Prior Record"_s,
                           u"Locate record"_s,        u"Go to the Next Record"_s, u"Go to the Next Page"_s,
                           u"Go to the Last Page"_s,  u"Select This Record"_s,    u"Insert a New Record"_s,
                           u"Edit This Record"_s,     u"Delete This Record"_s,    u"Previous value"_s,
                           u"Get Help"_s};
    QStringList shown;
    for (const QAction *button : frame->toolBar()->actions()) {
        shown << (button->isSeparator() ? u"-"_s : button->toolTip());
        EXPECT_FALSE(button->isEnabled()) << button->toolTip().toStdString();
    }
    ASSERT_EQ(shown, tips);

    ui::ListWindow *list = openCowsList();
    ASSERT_TRUE(list);
    ui::RecordListView *rows = list->list();
    ASSERT_EQ(rows->rowCount(), 3);
    QLineEdit *locator = list->window()->findChild<QLineEdit *>(u"locator"_s);
    ASSERT_TRUE(locator);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toolbarButton(tips.first())->isEnabled(); }, 120000));

    struct Press
    {
        const char *tip;
        int from;                          // the highlighted row before; -1: no button to press
        int to;                            // after; -1: the cursor in the locator
        const char *refusal = nullptr;     // the cow form's message
    };
    const Press presses[] = {
        {"Go to the First Page", 2, 0},
        {"Go to the Prior Page", 2, 0},
        {"Go to the Prior Record", 1, 0},
        {"Locate record", 0, -1},
        {"Go to the Next Record", 0, 1},
        {"Go to the Next Page", 0, 2},
        {"Go to the Last Page", 0, 2},
        {"Select This Record", -1, 0},   // the list was not opened to pick a cow
        {"Insert a New Record", 1, 1, "This form cannot be used to insert a record"},
        {"Edit This Record", 1, 1, "This form cannot be used to update a record"},
        {"Delete This Record", 1, 1, "This form cannot be used to delete a record"},
        {"Previous value", -1, 0},   // a list keeps no typed values
        {"Get Help", -1, 0},         // no help file ships, as the Help menu says
    };
    for (const Press &p : presses) {
        SCOPED_TRACE(p.tip);
        QAction *button = toolbarButton(QString::fromUtf8(p.tip));
        ASSERT_TRUE(button);
        if (p.from < 0) {
            EXPECT_FALSE(button->isEnabled());
            continue;
        }
        rows->setCurrentIndex(p.from);
        rows->table()->setFocus();
        const qsizetype from = messages.messages().size();
        ASSERT_TRUE(button->isEnabled());
        button->trigger();
        if (p.to < 0)
            EXPECT_EQ(QApplication::focusWidget(), locator);
        else
            EXPECT_EQ(rows->currentIndex(), p.to);
        if (p.refusal) {
            ASSERT_EQ(messages.messages().size(), from + 1);
            EXPECT_EQ(messages.messages().last().text, QString::fromUtf8(p.refusal));
            EXPECT_EQ(messages.messages().last().caption, u"Invalid Request"_s);
        } else {
            EXPECT_EQ(shownSince(from), QStringList());
        }
        EXPECT_FALSE(frame->findChild<QWidget *>(u"UpdateGRLA_MWindow"_s));
        EXPECT_EQ(rows->rowCount(), 3);
    }
    rows->refresh();
    EXPECT_EQ(rows->rowCount(), 3);
}

} // namespace torvikmenu
