// The whole program's menu and toolbar: every item and button names a
// procedure and each item opens over a small organisation database. What
// the program has built opens without the "not defined" message; every other
// item answers that message with its own procedure's name, and nothing else.

#include "konji/frame/rudivmenu.h"
#include "konji/frame/rudivprofile.h"
#include "konji/parts.h"

#include "programwindows.h"
#include "sampleprogram.h"
#include "windowsweep.h"

#include "rudiv_dict/dictionary.h"

#include "common/frame/profile.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/menudeclaration.h"
#include "platform/ui/procedureregistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

struct MenuItem
{
    QString path;        // the menu's texts down to the item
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
    const ui::FrameDeclaration frame = rudiv::frameDeclaration();
    down(frame.menu, QString());
    for (const ui::ToolbarEntry &button : frame.toolbar) {
        if (button.kind == ui::ToolbarEntry::Kind::Procedure)
            items.push_back({u"toolbar > "_s + button.tip, button.procedure});
    }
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

class RudivMenuItem : public ::testing::TestWithParam<MenuItem>, protected uitest::ProgramWindows
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openProgram(rudiv::dictionary(), u"Rudiv"_s, &rudivtest::registerEverything,
                                &rudivtest::addSampleRows));
    }
    void TearDown() override { closeProgram(); }

    // The "not defined" messages shown so far.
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
// answered "no"): a built one without the "not defined" message, any other
// with that message naming its own procedure, once.
TEST_P(RudivMenuItem, OpensItsProcedureOrSaysItIsNotDefined)
{
    const QString procedure = GetParam().procedure;
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    const bool built = registry.contains(procedure);
    const ui::ResponseCode response = uitest::callAndVisit(procedure, ui::RequestCode::None, session, {});
    if (built) {
        EXPECT_TRUE(notDefined().isEmpty()) << notDefined().join(u'\n').toStdString();
        return;
    }
    EXPECT_EQ(response, ui::ResponseCode::Cancelled);
    EXPECT_EQ(notDefined(), QStringList{errors->text(ui::PlatformMessage::ProcedureNotDefined, procedure)});
}

INSTANTIATE_TEST_SUITE_P(Rudiv, RudivMenuItem, ::testing::ValuesIn(menuItems()), itemTestName);

} // namespace
