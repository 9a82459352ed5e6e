#pragma once
// A code-list test's world on each engine: Rudiv's tables with a few rows in
// every code list, the process-wide managers, the code-list procedures,
// a frame the windows call through, and every message
// answered and recorded.

#include "konji/dictionary/tests/rudivenginetest.h"

#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <functional>
#include <memory>

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace rudiv_codelists_test {

inline ui::ListWindow &asList(ui::WindowController &c) { return *qobject_cast<ui::ListWindow *>(&c); }
inline ui::FormWindow &asForm(ui::WindowController &c) { return *qobject_cast<ui::FormWindow *>(&c); }

class CodeListFixture : public rudivtest::EngineTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Calls a procedure as another window does, acts on its window once it is
    // open (left open, it is cancelled); the response.
    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request,
                                const std::function<void(ui::WindowController &)> &act = {});
    // Acts on the window `name` that `call` opens (a form from its list, a picker from its form).
    static void actOn(const QString &name, const std::function<void(ui::WindowController &)> &act,
                      const std::function<void()> &call);
    // A list's button that opens `form`, acting on the form.
    static void withForm(ui::ListWindow &list, const QString &button, const QString &form,
                         const std::function<void(ui::FormWindow &)> &act);
    // The form's button that opens the list `picker`, acting on the list.
    static void withPicker(ui::FormWindow &form, const QString &button, const QString &picker,
                           const std::function<void(ui::ListWindow &)> &act);
    // Clicks a list's button by object name, asserting that it is there and enabled.
    static void click(ui::ListWindow &list, const QString &button);
    // Types into the form's entry of `field` and leaves it; whether it was accepted.
    static bool enter(ui::FormWindow &form, int field, const QString &text);
    // Highlights the list's row whose column shows `text`.
    static bool moveTo(ui::ListWindow &list, const QString &text, int column);
    static QStringList column(const ui::ListWindow &list, int column);

    QStringList shown() const;   // "caption: text" of every message so far
    // Forgets the messages so far; from now on each is answered with button `answer`.
    void answerMessages(int answer = 1);

    std::shared_ptr<data::Session> windows;   // the windows' session
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

} // namespace rudiv_codelists_test
