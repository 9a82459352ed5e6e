// The whole program's menu and toolbar: every item and button names a procedure
// some part of Goveda registers, each is registered once, and each item opens
// over a small organisation database without answering that it has not been
// defined. The prints that have no body say so, each with its own name, as
// their windows offer them.

#include "goveda/frame/govedamenu.h"
#include "goveda/frame/govedaprofile.h"
#include "goveda/parts.h"

#include "programwindows.h"
#include "sampleprogram.h"
#include "windowsweep.h"

#include "goveda_dict/dictionary.h"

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

void walk(const QList<ui::MenuEntry> &entries, const std::function<void(const ui::MenuEntry &)> &visit)
{
    for (const ui::MenuEntry &entry : entries) {
        visit(entry);
        if (entry.kind == ui::MenuEntry::Kind::Submenu)
            walk(entry.children, visit);
    }
}

TEST(GovedaMenuWalk, EveryItemAndToolbarButtonHasItsProcedure)
{
    common::setProfile(goveda::profile());
    ui::ProcedureRegistry registry;
    goveda::registerParts(registry);

    const ui::FrameDeclaration frame = goveda::frameDeclaration();
    QStringList procedures;
    walk(frame.menu, [&](const ui::MenuEntry &entry) {
        if (entry.kind == ui::MenuEntry::Kind::Item && !entry.procedure.isEmpty())
            procedures << entry.procedure;
    });
    for (const ui::ToolbarEntry &button : frame.toolbar) {
        if (button.kind == ui::ToolbarEntry::Kind::Procedure)
            procedures << button.procedure;
    }
    ASSERT_GT(procedures.size(), 90);

    QStringList undefined;
    for (const QString &procedure : procedures) {
        if (!registry.contains(procedure))
            undefined << procedure;
    }
    EXPECT_TRUE(undefined.isEmpty()) << undefined.join(u' ').toStdString();
}

// The registry refuses (and logs) a second procedure under a name: the parts
// register every name once.
QStringList *refusals = nullptr;
void recordRefusal(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg && refusals && text.contains(u"registered twice"_s))
        refusals->append(text);
}

TEST(GovedaMenuWalk, EveryProcedureIsRegisteredOnce)
{
    common::setProfile(goveda::profile());
    QStringList refused;
    refusals = &refused;
    const QtMessageHandler previous = qInstallMessageHandler(&recordRefusal);
    ui::ProcedureRegistry registry;
    goveda::registerParts(registry);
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
    down(goveda::frameDeclaration().menu, QString());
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

class GovedaMenuItem : public ::testing::TestWithParam<MenuItem>, protected uitest::ProgramWindows
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openProgram(goveda::dictionary(), u"Goveda"_s, &govedatest::registerEverything,
                                &govedatest::addSampleRows));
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

// Each item opens (its window is looked at and closed, every question answered
// "no") without the message that its procedure is not defined.
TEST_P(GovedaMenuItem, OpensWithoutSayingItIsNotDefined)
{
    (void)uitest::callAndVisit(GetParam().procedure, ui::RequestCode::None, session, {});
    EXPECT_TRUE(notDefined().isEmpty()) << notDefined().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Goveda, GovedaMenuItem, ::testing::ValuesIn(menuItems()), itemTestName);

// The prints their windows offer without a body: each says it is not defined,
// with its own name, and answers cancelled.
TEST_F(GovedaMenuItem, PlaceholdersSayTheyAreNotDefined)
{
    const char *placeholders[] = {
        "IspisBikova",       // the bulls' list's "&ISPIS"
        "IspisAsist",        // the assistants' list's "&ISPIS"
        "RListDM",           // the places' work lists
        "RListM",
        "IspisTrezor",       // the treasuries' list's print
        "IspisUsluga",       // the services' list's "ISPIS"
        "SpisakPodsticaj",   // the owners' "SPISAK PODSTICAJ" with "Dojilje" unchecked
    };
    for (const char *name : placeholders) {
        const QString procedure = QString::fromLatin1(name);
        const int before = int(notDefined().size());
        EXPECT_EQ(uitest::callAndVisit(procedure, ui::RequestCode::None, session, {}), ui::ResponseCode::Cancelled)
            << name;
        EXPECT_EQ(notDefined().mid(before), QStringList{errors->text(ui::PlatformMessage::ProcedureNotDefined, procedure)})
            << name;
    }
}

} // namespace
