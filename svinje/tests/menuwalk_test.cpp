// The whole program's menu and toolbar: every item and button is opened over a
// small organisation database. What a part of Svinje registers opens without
// saying that it is not defined; every other item (and "Izvodi", which stays
// a placeholder) says so with its own name. Each name is registered once.

#include "svinje/frame/svinjemenu.h"
#include "svinje/frame/svinjeprofile.h"
#include "svinje/parts.h"

#include "programwindows.h"
#include "sampleprogram.h"
#include "windowsweep.h"

#include "svinje_dict/dictionary.h"

#include "common/frame/profile.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/menudeclaration.h"
#include "platform/ui/procedureregistry.h"

#include <gtest/gtest.h>

#include <QtCore/QtGlobal>

#include <functional>
#include <ostream>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// Names the menu starts that stay placeholders: they only say they are not defined.
const QStringList kPlaceholders{u"BrowseIzvodiNalozi"_s};

// The registry refuses (and logs) a second procedure under a name.
QStringList *refusals = nullptr;
void recordRefusal(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg && refusals && text.contains(u"registered twice"_s))
        refusals->append(text);
}

TEST(SvinjeMenuWalk, EveryProcedureIsRegisteredOnce)
{
    common::setProfile(svinje::profile());
    QStringList refused;
    refusals = &refused;
    const QtMessageHandler previous = qInstallMessageHandler(&recordRefusal);
    ui::ProcedureRegistry registry;
    svinje::registerParts(registry);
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
    const ui::FrameDeclaration frame = svinje::frameDeclaration();
    down(frame.menu, QString());
    for (const ui::ToolbarEntry &button : frame.toolbar)
        if (button.kind == ui::ToolbarEntry::Kind::Procedure)
            items.push_back({u"toolbar > "_s + button.tip, button.procedure});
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

class SvinjeMenuItem : public ::testing::TestWithParam<MenuItem>, protected uitest::ProgramWindows
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openProgram(svinje::dictionary(), u"Svinje"_s, &svinjetest::registerEverything,
                                &svinjetest::addSampleRows));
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

// Each item opens (its window is looked at and closed, every question
// answered "no"): a built one without the message that it is not defined, an
// unbuilt one with that message alone, naming it, and answering cancelled.
TEST_P(SvinjeMenuItem, OpensOrSaysItIsNotDefined)
{
    const QString procedure = GetParam().procedure;
    const ui::ResponseCode response = uitest::callAndVisit(procedure, ui::RequestCode::None, session, {});
    if (ui::ProcedureRegistry::program().contains(procedure) && !kPlaceholders.contains(procedure)) {
        EXPECT_TRUE(notDefined().isEmpty()) << notDefined().join(u'\n').toStdString();
        return;
    }
    EXPECT_EQ(response, ui::ResponseCode::Cancelled);
    EXPECT_EQ(notDefined(), QStringList{errors->text(ui::PlatformMessage::ProcedureNotDefined, procedure)});
}

INSTANTIATE_TEST_SUITE_P(Svinje, SvinjeMenuItem, ::testing::ValuesIn(menuItems()), itemTestName);

} // namespace
