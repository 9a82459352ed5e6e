// The whole program's menu: every item either starts the procedure some part
// of Koze registers (its window is looked at and closed, every question
// answered "no") or, while no part has it yet, says that it has not been
// defined, naming it. Each procedure is registered once. The bar's menus
// open one by one inside a 1366x768 screen with their texts whole.

#include "koze/frame/kozemenu.h"
#include "koze/frame/kozeprofile.h"
#include "koze/parts.h"

#include "programwindows.h"
#include "sampleprogram.h"
#include "windowsweep.h"

#include "koze_dict/dictionary.h"

#include "common/frame/main.h"
#include "common/frame/profile.h"
#include "common/frame/services.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"
#include "platform/ui/procedureregistry.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// The registry refuses (and logs) a second procedure under a name: the parts
// register every name once.
QStringList *refusals = nullptr;
void recordRefusal(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg && refusals && text.contains(u"registered twice"_s))
        refusals->append(text);
}

TEST(KozeMenuWalk, EveryProcedureIsRegisteredOnce)
{
    common::setProfile(koze::profile());
    QStringList refused;
    refusals = &refused;
    const QtMessageHandler previous = qInstallMessageHandler(&recordRefusal);
    ui::ProcedureRegistry registry;
    koze::registerParts(registry);
    qInstallMessageHandler(previous);
    refusals = nullptr;
    EXPECT_TRUE(refused.isEmpty()) << refused.join(u'\n').toStdString();
}

struct MenuItem
{
    QString path;        // the menu's texts down to the item
    QString procedure;
};

void PrintTo(const MenuItem &item, std::ostream *os)
{
    *os << item.path.toStdString();
}

std::vector<MenuItem> menuItems()
{
    std::vector<MenuItem> items;
    std::function<void(const QList<ui::MenuEntry> &, const QString &)> down = [&](const QList<ui::MenuEntry> &entries,
                                                                                  const QString &path) {
        for (const ui::MenuEntry &entry : entries) {
            QString text = entry.text;
            text.remove(u'&');
            const QString here = path.isEmpty() ? text : path + u" > "_s + text;
            if (entry.kind == ui::MenuEntry::Kind::Submenu)
                down(entry.children, here);
            else if (entry.kind == ui::MenuEntry::Kind::Item && !entry.procedure.isEmpty())
                items.push_back({here, entry.procedure});
        }
    };
    down(koze::frameDeclaration().menu, QString());
    return items;
}

std::string itemTestName(const ::testing::TestParamInfo<MenuItem> &info)
{
    std::string name = std::to_string(info.index) + "_";
    for (const QChar c : info.param.procedure)
        if (c.isLetterOrNumber() && c.unicode() < 128)
            name += char(c.unicode());
    return name;
}

class KozeMenuItem : public ::testing::TestWithParam<MenuItem>, protected uitest::ProgramWindows
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openProgram(koze::dictionary(), u"Koze"_s, &kozetest::registerEverything,
                                &kozetest::addSampleRows));
    }
    void TearDown() override { closeProgram(); }

    // The "not defined" messages shown so far, by the names they give.
    QStringList notDefined() const
    {
        QStringList out;
        for (const ui::MessageRequest &m : messages->messages())
            if (m.caption == errors->caption(ui::PlatformMessage::ProcedureNotDefined))
                out << m.text;
        return out;
    }
};

TEST_P(KozeMenuItem, StartsItsProcedureOrSaysItIsNotDefined)
{
    const QString procedure = GetParam().procedure;
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    (void)uitest::callAndVisit(procedure, ui::RequestCode::None, session, {});
    if (registry.contains(procedure))
        EXPECT_TRUE(notDefined().isEmpty()) << notDefined().join(u'\n').toStdString();
    else
        EXPECT_EQ(notDefined(), QStringList{u"The Procedure %1 has not been defined."_s.arg(procedure)});
}

INSTANTIATE_TEST_SUITE_P(Koze, KozeMenuItem, ::testing::ValuesIn(menuItems()), itemTestName);

// Each menu of the bar, opened as the user opens it, lies on the screen and
// shows every item's text whole. With HERDBOOK_SCREENSHOTS naming a folder,
// the frame with each menu open is saved there (koze-menu-<n>.png).
TEST_F(KozeMenuItem, EachMenuOfTheBarOpensOnTheScreenWithItsTextsWhole)
{
    // The frame as the start opens it (its title, icons and keys), on no data.
    common::services().useDatabase = false;
    common::Main start(koze::profile(), ui::ProcedureRegistry::program());
    start.setShowSplash(false);
    ASSERT_EQ(start.start(), common::Main::Outcome::Opened);
    ui::Frame &frame = *start.frame();
    // As a registered organisation sees it (otherwise the GOO menu is greyed).
    frame.setItemEnabled(QString::fromUtf8(koze::menus::kGoo), true);
    frame.resize(1366, 738);
    QApplication::processEvents();
    const QRect screen = frame.screen()->availableGeometry();
    const QString shots = qEnvironmentVariable("HERDBOOK_SCREENSHOTS");
    int number = 0;
    for (QAction *barItem : frame.menuBar()->actions()) {
        QMenu *menu = barItem->menu();
        const QList<QAction *> items = menu ? menu->actions() : QList<QAction *>();
        // A menu whose every item is hidden does not open.
        if (!barItem->isVisible() || std::none_of(items.begin(), items.end(), [](QAction *a) { return a->isVisible(); }))
            continue;
        ++number;
        SCOPED_TRACE(barItem->text().toStdString());
        frame.menuBar()->setActiveAction(barItem);
        QApplication::processEvents();
        ASSERT_TRUE(menu->isVisible());
        EXPECT_TRUE(screen.contains(menu->geometry())) << menu->geometry().width() << "x" << menu->geometry().height();
        const QFontMetrics metrics(menu->font());
        for (QAction *item : items) {
            if (item->isSeparator() || !item->isVisible())
                continue;
            QString text = item->text();
            text.remove(u'&');
            const QRect place = menu->actionGeometry(item);
            EXPECT_LE(metrics.horizontalAdvance(text), place.width()) << text.toStdString();
            EXPECT_TRUE(menu->rect().contains(place)) << text.toStdString();
        }
        if (!shots.isEmpty()) {
            QPixmap picture = frame.grab();
            QPainter painter(&picture);
            painter.drawPixmap(menu->pos() - frame.mapToGlobal(QPoint(0, 0)), menu->grab());
            painter.end();
            picture.save(u"%1/koze-menu-%2.png"_s.arg(shots).arg(number, 2, 10, QLatin1Char('0')));
        }
        menu->close();
        QApplication::processEvents();
    }
    common::resetServices();
}

} // namespace
