#pragma once
// A code-list test's world: a Goveda session on a fresh SQLite database with a
// few rows in the code lists, the process-wide managers, Goveda's profile and
// shell procedures (the period dialogs, the locked periods), the code-list
// procedures, recorded stubs of the procedures other parts own, and every
// message answered and recorded.

#include <optional>
#include "tools/testmain/dataroothere.h"
#include "goveda_dict/dictionary.h"

#include "families/cattle/tests/codelists/cattlecodelistworld.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

#include "codelistdriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace goveda_codelists_test {

using uitest::asForm;
using uitest::asList;

// Goveda's dictionary and name for the code-list tests' world.
struct GovedaCodeLists
{
    static const data::Dictionary &dictionary() { return goveda::dictionary(); }
    static constexpr const char *name = "Goveda";
};

class CodeListFixture : public cattletest::CodeListWorld<GovedaCodeLists>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Calls a procedure as a window of another part does, acts on its window
    // once it is open (left open, it is cancelled); the response.
    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request,
                                const std::function<void(ui::WindowController &)> &act = {});
    // The same from inside an open window (a form from its list, a picker from its form).
    static ui::ResponseCode actOn(const QString &name, const std::function<void(ui::WindowController &)> &act,
                                  const std::function<ui::ResponseCode()> &call);
    // The same for a window of `name` opened while others of that name are open.
    static ui::ResponseCode actOnNew(const QString &name, const std::function<void(ui::WindowController &)> &act,
                                     const std::function<ui::ResponseCode()> &call);
    // The lists' buttons, the forms' entries and the rows driven as a user
    // does (platform/ui/tests/support/codelistdriver.h); an entry also by its prompt.
    static void click(ui::ListWindow &list, const QString &button) { uitest::click(list, button); }
    using CodeListWorld::enter;
    static bool enter(ui::FormWindow &form, int field, const QString &text) { return uitest::enter(form, field, text); }
    static bool moveTo(ui::ListWindow &list, const QString &text, int column = 0)
    {
        return uitest::moveTo(list, text, column);
    }
    static QStringList column(const ui::ListWindow &list, int column) { return uitest::column(list, column); }
    // Checks that the window fits a 1366x768 screen; saved as `name`.png in
    // the folder HERDBOOK_SCREENSHOTS names, when it names one.
    static void fitsTheScreen(ui::WindowController &window, const QString &name);

    std::optional<herdbooktest::DataRootHere> dataRoot;
};

} // namespace goveda_codelists_test
