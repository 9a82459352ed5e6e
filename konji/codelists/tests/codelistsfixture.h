#pragma once
// A code-list test's world on each engine: Rudiv's tables with a few rows in
// every code list, the process-wide managers, the code-list procedures, a
// frame the windows call through, and every message answered and recorded.
// The lists and forms are driven with platform/ui's codelistdriver.h.

#include "konji/dictionary/tests/rudivenginetest.h"

#include "codelistdriver.h"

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

using namespace uitest;

class CodeListFixture : public rudivtest::EngineTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Calls a procedure as another window does, acts on its window once it is
    // open (left open, it is cancelled); the response.
    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request,
                                const std::function<void(ui::WindowController &)> &act = {});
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
