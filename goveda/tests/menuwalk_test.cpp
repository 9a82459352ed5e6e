// The whole program's menu and toolbar: every item and button names a procedure
// some part of Goveda registers, so none answers that it has not been defined.

#include "goveda/frame/govedamenu.h"
#include "goveda/frame/govedaprofile.h"
#include "goveda/parts.h"

#include "common/frame/profile.h"
#include "platform/ui/menudeclaration.h"
#include "platform/ui/procedureregistry.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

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

} // namespace
