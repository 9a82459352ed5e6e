#pragma once
// A code-list test's world: a Goveda session on a fresh SQLite database with a
// few rows in the code lists, the process-wide managers, Goveda's profile and
// shell procedures (the period dialogs, the locked periods), the code-list
// procedures, recorded stubs of the procedures other parts own, and every
// message answered and recorded.

#include "goveda_dict/dictionary.h"

#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include "codelistdriver.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace goveda_codelists_test {

using uitest::asForm;
using uitest::asList;

class CodeListFixture : public ::testing::Test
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
    static bool enter(ui::FormWindow &form, const QString &prompt, const QString &text);
    static bool enter(ui::FormWindow &form, int field, const QString &text) { return uitest::enter(form, field, text); }
    static bool moveTo(ui::ListWindow &list, const QString &text, int column = 0)
    {
        return uitest::moveTo(list, text, column);
    }
    static QStringList column(const ui::ListWindow &list, int column) { return uitest::column(list, column); }
    // Checks that the window fits a 1366x768 screen; saved as `name`.png in
    // the folder HERDBOOK_SCREENSHOTS names, when it names one.
    static void fitsTheScreen(ui::WindowController &window, const QString &name);

    QStringList shown() const;   // "caption: text" of every message so far
    QStringList called;          // the other parts' procedures called, with what they work on

    QTemporaryDir folder;
    QByteArray previousRoot;
    data::ConnectionSettings settings;
    std::shared_ptr<data::Session> session;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;   // the windows call other procedures through its registry
};

} // namespace goveda_codelists_test
