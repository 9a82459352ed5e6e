// The administrator's items of the whole program, on the frame its main opens:
// the settings, the users' rights, the locked periods, the schema conversion
// and the migration, wherever the program's menu has them. For an assistant
// who is no administrator, and for nobody logged in (a failed or cancelled
// login), each is disabled and, started as the frame starts it, refuses
// before a window opens; so do the forms of those windows. An administrator
// marked "Samo pregled" still opens each of them for a change.

#include "programstart.h"

#include "common/frame/framerights.h"
#include "common/frame/main.h"
#include "common/frame/profile.h"
#include "common/frame/services.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include <functional>
#include <memory>

namespace {

using namespace Qt::StringLiterals;
using programtest::programUnderTest;

// The shell's windows that change what every user works under, by the names
// the programs' menus start them with.
const QStringList &shellAdministratorItems()
{
    static const QStringList names{u"BrowseParamet"_s, u"BrowseZPER"_s, u"PravaAsistenata"_s, u"ZZZErrorcode47"_s,
                                   u"PreuzmiStariProgram"_s};
    return names;
}

// The procedures the program's menu bar starts.
QStringList menuProcedures()
{
    QStringList out;
    std::function<void(const QList<ui::MenuEntry> &)> down = [&](const QList<ui::MenuEntry> &entries) {
        for (const ui::MenuEntry &entry : entries) {
            if (entry.kind == ui::MenuEntry::Kind::Submenu)
                down(entry.children);
            else if (entry.kind == ui::MenuEntry::Kind::Item && !entry.procedure.isEmpty())
                out << entry.procedure;
        }
    };
    down(programUnderTest().frame().menu);
    return out;
}

struct Who
{
    const char *name;
    ui::Login login;
    common::FrameRights rights;
};

class ProgramRights : public programtest::ProgramStartedAsMain
{
protected:
    // The user of `who`, as the login leaves him, and the frame's menus as it grants them.
    void logInAs(const Who &who)
    {
        ui::AppState::instance().setLogin(who.login);
        common::applyFrameRights(*start->frame(), who.rights);
    }

    // The administrator's items the program's menu has.
    QStringList administratorItems() const
    {
        QStringList out;
        for (const QString &procedure : menuProcedures())
            if (common::isAdministratorProcedure(procedure))
                out << procedure;
        return out;
    }

    int openWindows() const { return int(start->frame()->mdiArea()->subWindowList().size()); }
};

// Every window of the shell that the menu offers is declared an administrator's.
TEST_F(ProgramRights, MenuDeclaresTheShellsWindowsAsAdministrators)
{
    const QStringList menu = menuProcedures();
    ASSERT_TRUE(menu.contains(u"BrowseParamet"_s));
    for (const QString &item : shellAdministratorItems()) {
        if (menu.contains(item)) {
            EXPECT_TRUE(common::isAdministratorProcedure(item)) << item.toStdString();
        }
    }
}

TEST_F(ProgramRights, AdministratorsItemsAreClosedToOtherUsersAndWithoutALogin)
{
    ui::Login assistant;
    assistant.user = u"5"_s;
    assistant.confirmed = true;
    const Who people[] = {
        {"an assistant who is no administrator", assistant, {.loggedIn = true, .administrator = false}},
        {"a failed or cancelled login", ui::Login{}, {.loggedIn = false, .administrator = false}},
    };
    const QStringList items = administratorItems();
    ASSERT_FALSE(items.isEmpty());
    for (const Who &who : people) {
        SCOPED_TRACE(who.name);
        logInAs(who);
        for (const QString &item : items) {
            SCOPED_TRACE(item.toStdString());
            ui::Frame &frame = *start->frame();
            ASSERT_TRUE(frame.action(item));
            EXPECT_FALSE(frame.action(item)->isEnabled());
            const qsizetype before = messages->messages().size();
            EXPECT_EQ(frame.startProcedure(item), ui::ResponseCode::Cancelled);
            ASSERT_EQ(messages->messages().size(), before + 1);
            EXPECT_EQ(messages->messages().last().text, u"Nemate pravo pristupa podacima!"_s);
            EXPECT_EQ(openWindows(), 0);
        }
        for (const char *form : {"UpdateParamet", "UpdatePrava", "UpdateZPER"}) {
            ui::FormAccessQuery query;
            query.procedure = QLatin1String(form);
            query.request = ui::RequestCode::Change;
            EXPECT_EQ(ui::formAccessCheck()(query), ui::FormAccess::Refused) << form;
        }
    }
}

TEST_F(ProgramRights, AdministratorWhoMayOnlyLookOpensThemForAChange)
{
    ui::Login administrator;
    administrator.user = u"1"_s;
    administrator.administrator = true;
    administrator.confirmed = true;
    administrator.readOnly = true;
    logInAs({"an administrator marked Samo pregled", administrator, {.loggedIn = true, .administrator = true}});
    for (const char *form : {"UpdateParamet", "UpdatePrava", "UpdateZPER"}) {
        ui::FormAccessQuery query;
        query.procedure = QLatin1String(form);
        query.request = ui::RequestCode::Change;
        EXPECT_EQ(ui::formAccessCheck()(query), ui::FormAccess::Full) << form;
    }
    // The lists open (the schema conversion and the migration are windows
    // that ask before they write; they open as well).
    for (const QString &item : administratorItems()) {
        SCOPED_TRACE(item.toStdString());
        // (An item hidden until its key is pressed is disabled while hidden.)
        const QAction *action = start->frame()->action(item);
        EXPECT_TRUE(action->isEnabled() || !action->isVisible());
        const qsizetype before = messages->messages().size();
        const int windows = openWindows();
        start->frame()->startProcedure(item);
        EXPECT_EQ(messages->messages().size(), before);
        EXPECT_EQ(openWindows(), windows + 1);
        start->frame()->mdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }
}

} // namespace
