// The whole program's menu and toolbar: every item and button opens over a
// small organisation database. What a part of the program registers opens
// without saying that it is not defined (its window is looked at and closed,
// every question answered "no"); every other item, and each placeholder the
// program names, says so with its own name and nothing else. Each procedure is
// registered once. The bar's menus open one by one inside a 1366x768 screen
// with their texts whole.

#include "programundertest.h"

#include "programwindows.h"
#include "windowsweep.h"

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
using programtest::programUnderTest;

// The registry refuses (and logs) a second procedure under a name: the parts
// register every name once.
QStringList *refusals = nullptr;
void recordRefusal(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg && refusals && text.contains(u"registered twice"_s))
        refusals->append(text);
}

TEST(MenuWalk, EveryProcedureIsRegisteredOnce)
{
    common::setProfile(programUnderTest().profile());
    QStringList refused;
    refusals = &refused;
    const QtMessageHandler previous = qInstallMessageHandler(&recordRefusal);
    ui::ProcedureRegistry registry;
    programUnderTest().registerParts(registry);
    qInstallMessageHandler(previous);
    refusals = nullptr;
    EXPECT_TRUE(refused.isEmpty()) << refused.join(u'\n').toStdString();
}

struct MenuItem
{
    QString path;        // the menu's texts down to the item, or the toolbar's tip
    QString procedure;
};

void PrintTo(const MenuItem &item, std::ostream *os)
{
    *os << item.path.toStdString();
}

// Every item of the menu bar and every button of the toolbar that starts a procedure.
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
    const ui::FrameDeclaration frame = programUnderTest().frame();
    down(frame.menu, QString());
    for (const ui::ToolbarEntry &button : frame.toolbar)
        if (button.kind == ui::ToolbarEntry::Kind::Procedure)
            items.push_back({u"toolbar > "_s + button.tip, button.procedure});
    return items;
}

TEST(MenuWalk, EveryItemAndButtonOfABuiltProgramHasItsProcedure)
{
    if (!programUnderTest().everyItemBuilt)
        GTEST_SKIP() << "the program's parts are not all built yet";
    common::setProfile(programUnderTest().profile());
    ui::ProcedureRegistry registry;
    programUnderTest().registerParts(registry);
    const std::vector<MenuItem> items = menuItems();
    ASSERT_FALSE(items.empty());
    QStringList undefined;
    for (const MenuItem &item : items)
        if (!registry.contains(item.procedure) && !programUnderTest().placeholders.contains(item.procedure))
            undefined << item.procedure;
    EXPECT_TRUE(undefined.isEmpty()) << undefined.join(u' ').toStdString();
}

std::string itemTestName(const ::testing::TestParamInfo<MenuItem> &info)
{
    std::string name = std::to_string(info.index) + "_";
    for (const QChar c : info.param.procedure)
        if (c.isLetterOrNumber() && c.unicode() < 128)
            name += char(c.unicode());
    return name;
}

class ProgramMenu : public ::testing::TestWithParam<MenuItem>, protected uitest::ProgramWindows
{
protected:
    void SetUp() override
    {
        const programtest::ProgramUnderTest &program = programUnderTest();
        ASSERT_TRUE(openProgram(program.dictionary(), program.name, &programtest::registerAsMainDoes, program.addSampleRows));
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

    // Opens a procedure that is not built: it answers cancelled and says, once,
    // that it is not defined, naming itself.
    void expectNotDefined(const QString &procedure)
    {
        const int before = int(notDefined().size());
        EXPECT_EQ(uitest::callAndVisit(procedure, ui::RequestCode::None, session, {}), ui::ResponseCode::Cancelled)
            << procedure.toStdString();
        EXPECT_EQ(notDefined().mid(before),
                  QStringList{errors->text(ui::PlatformMessage::ProcedureNotDefined, procedure)})
            << procedure.toStdString();
    }
};

TEST_P(ProgramMenu, OpensItsProcedureOrSaysItIsNotDefined)
{
    const QString procedure = GetParam().procedure;
    const bool built = ui::ProcedureRegistry::program().contains(procedure)
                       && !programUnderTest().placeholders.contains(procedure);
    if (!built) {
        expectNotDefined(procedure);
        return;
    }
    (void)uitest::callAndVisit(procedure, ui::RequestCode::None, session, {});
    EXPECT_TRUE(notDefined().isEmpty()) << notDefined().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramMenu, ::testing::ValuesIn(menuItems()), itemTestName);

// The prints their windows offer without a body: each says it is not defined,
// with its own name, and answers cancelled.
TEST_F(ProgramMenu, PlaceholdersSayTheyAreNotDefined)
{
    for (const QString &procedure : programUnderTest().placeholders)
        expectNotDefined(procedure);
}

// Each menu of the bar, opened as the user opens it, lies on the screen and
// shows every item's text whole. With HERDBOOK_SCREENSHOTS naming a folder,
// the frame with each menu open is saved there (<program>-menu-<n>.png).
TEST_F(ProgramMenu, EachMenuOfTheBarOpensOnTheScreenWithItsTextsWhole)
{
    const programtest::ProgramUnderTest &program = programUnderTest();
    // The frame as the start opens it (its title, icons and keys), on no data
    // and with no version to check.
    common::services().useDatabase = false;
    common::services().versionDatabase = nullptr;
    common::Main start(program.profile(), ui::ProcedureRegistry::program());
    start.setShowSplash(false);
    ASSERT_EQ(start.start(), common::Main::Outcome::Opened);
    ui::Frame &frame = *start.frame();
    if (program.prepareFrame)
        program.prepareFrame(frame);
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
            picture.save(u"%1/%2-menu-%3.png"_s.arg(shots, program.name.toLower()).arg(number, 2, 10, QLatin1Char('0')));
        }
        menu->close();
        QApplication::processEvents();
    }
    common::resetServices();
}

} // namespace
