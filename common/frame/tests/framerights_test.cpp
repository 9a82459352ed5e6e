// The one rule forms and writing procedures are let open by: the
// administrator's procedures (the profile's, and the forms of the shell's
// settings, rights and locked periods) are wholly an administrator's, also one
// marked view-only; nobody logged in changes nothing; a view-only user views.

#include "common/frame/framerights.h"
#include "common/frame/profile.h"

#include "platform/ui/appstate.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using ui::FormAccess;
using ui::RequestCode;

// The three flags are positional and easy to swap: administrator, confirmed, readOnly. Other
// fields of the login keep their defaults.
ui::Login loginOf(const char *user, bool administrator, bool confirmed, bool readOnly)
{
    ui::Login login;
    login.user = QLatin1String(user);
    login.administrator = administrator;
    login.confirmed = confirmed;
    login.readOnly = readOnly;
    return login;
}

// One row of the access table: this login asking for this procedure with this request must get the
// expected access.
struct AccessCase
{
    // Used only in the failure text; the rule sees the login.
    const char *who;
    ui::Login login;
    const char *procedure;
    RequestCode request;
    FormAccess expected;
};

// The profile is shared by the whole process, so SetUp installs one and TearDown puts back a
// default one, keeping these names out of other tests.
class FrameRightsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        common::Profile p;
        // UpdateParamet, UpdatePrava and UpdateZPER are left out on purpose of this list: the
        // table expects them refused to an assistant all the same, so the rule has to know them
        // without the profile.
        p.rights.administratorProcedures = {u"BrowseParamet"_s, u"ZZZErrorcode47"_s};
        common::setProfile(p);
    }
    void TearDown() override { common::setProfile(common::Profile{}); }

    // The functions under test are not handed a login; each test chooses who is logged in through
    // setLogin on this object.
    ui::AppState state;
    ui::MessageRecorder messages;
};

TEST_F(FrameRightsTest, AdministratorsProceduresAreWhollyAnAdministratorsAndNobodyChangesData)
{
    const ui::Login administrator = loginOf("1", true, true, false);
    const ui::Login lookingAdministrator = loginOf("1", true, true, true);
    const ui::Login assistant = loginOf("5", false, true, false);
    const ui::Login lookingAssistant = loginOf("5", false, true, true);
    // A default login stands for nobody logged in.
    const ui::Login nobody;
    // Rows differ in one respect at a time where possible. "updateparamet " with its small letters
    // and trailing blank must still count as an administrator's procedure: taken for an ordinary
    // one, it would give the view-only administrator ViewOnly instead of Full. An assistant is
    // refused UpdateParamet even for View, and an empty procedure name falls under the ordinary
    // rule.
    const AccessCase cases[] = {
        {"administrator", administrator, "BrowseParamet", RequestCode::Change, FormAccess::Full},
        {"administrator", administrator, "UpdateAsist", RequestCode::Change, FormAccess::Full},
        {"view-only administrator", lookingAdministrator, "UpdatePrava", RequestCode::Change, FormAccess::Full},
        {"view-only administrator", lookingAdministrator, "updateparamet ", RequestCode::Insert, FormAccess::Full},
        {"view-only administrator", lookingAdministrator, "UpdateZPER", RequestCode::Change, FormAccess::Full},
        {"view-only administrator", lookingAdministrator, "UpdateAsist", RequestCode::Change, FormAccess::ViewOnly},
        {"assistant", assistant, "BrowseParamet", RequestCode::Change, FormAccess::Refused},
        {"assistant", assistant, "UpdateParamet", RequestCode::View, FormAccess::Refused},
        {"assistant", assistant, "ZZZErrorcode47", RequestCode::Change, FormAccess::Refused},
        {"assistant", assistant, "UpdateAsist", RequestCode::Change, FormAccess::Full},
        {"view-only assistant", lookingAssistant, "UpdatePrava", RequestCode::Change, FormAccess::Refused},
        {"view-only assistant", lookingAssistant, "UpdateAsist", RequestCode::Change, FormAccess::ViewOnly},
        {"nobody", nobody, "UpdateZPER", RequestCode::Change, FormAccess::Refused},
        {"nobody", nobody, "ZZZErrorcode47", RequestCode::Change, FormAccess::Refused},
        {"nobody", nobody, "UpdateAsist", RequestCode::Change, FormAccess::ViewOnly},
        {"nobody", nobody, "UpdateAsist", RequestCode::Insert, FormAccess::ViewOnly},
        {"nobody", nobody, "", RequestCode::Change, FormAccess::ViewOnly},
    };
    for (const AccessCase &c : cases) {
        // The login stays in state from row to row, so it must be set before each query.
        state.setLogin(c.login);
        ui::FormAccessQuery query;
        query.procedure = QLatin1String(c.procedure);
        query.request = c.request;
        EXPECT_EQ(common::formAccess(query), c.expected) << c.who << " " << c.procedure;
    }
}

TEST_F(FrameRightsTest, AdministratorsProceduresRefuseAnybodyElseWithTheMessage)
{
    // A view-only administrator is the stricter choice here: the flag must neither stop the
    // procedure nor bring up a message.
    state.setLogin(loginOf("1", true, true, true));
    EXPECT_TRUE(common::administratorMayProceed());
    EXPECT_TRUE(messages.messages().isEmpty());
    for (const ui::Login &other : {loginOf("5", false, true, false), ui::Login{}}) {
        state.setLogin(other);
        // The recorder keeps its messages across the loop, so each pass counts from its own start:
        // 0 to 1 for the assistant, then 1 to 2 for nobody.
        const qsizetype before = messages.messages().size();
        EXPECT_FALSE(common::administratorMayProceed());
        // An ASSERT, because last() on an empty list is not allowed; exactly one message per
        // refusal is required.
        ASSERT_EQ(messages.messages().size(), before + 1);
        EXPECT_EQ(messages.messages().last().text, u"Nemate pravo pristupa podacima!"_s);
    }
}

} // namespace
