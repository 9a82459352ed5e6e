#pragma once
// A code-list test's world on each engine: Svinje's tables, the process-wide
// managers, the procedures a test registers, a frame the windows call
// through, and every message answered and recorded. The helpers drive the
// windows as a user does: a list's buttons, a form's entries, a picker.

#include "svinje/dictionary/tests/svinjeenginetest.h"

#include "codelistdriver.h"
#include "windowdriver.h"

#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <functional>
#include <memory>

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace svinje_codelists_test {

// A list, its forms and their pickers driven as a user drives them
// (platform/ui/tests/support/codelistdriver.h).
using namespace uitest;

class CodeListFixture : public svinjetest::EngineTest
{
protected:
    // The procedures of the test's world.
    virtual void registerProcedures(ui::ProcedureRegistry &registry) = 0;

    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(QStringLiteral("Svinje"));
        state->setOrganisationName(QStringLiteral("OOO Požarevac"));
        ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Svinje.INI")));
        registerProcedures(registry);
        registry.setSessionFactory([this](const QString &) { return windows; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(1200, 760);
        answerMessages();
    }

    void TearDown() override
    {
        uitest::settle();
        frame.reset();
        uitest::settle();
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        windows.reset();
        EngineTest::TearDown();
    }

    // Calls a procedure as another window does, acts on its window once it is
    // open (left open, it is cancelled); the response.
    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request,
                                const std::function<void(ui::WindowController &)> &act = {})
    {
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("BrowseTest");
        caller.session = windows;
        caller.frame = frame.get();
        return uitest::callAndAct<ui::WindowController>(
            name, act, [&] { return registry.call(name, request, caller, frame.get()); });
    }

    // "caption: text" of every message so far.
    QStringList shown() const
    {
        QStringList list;
        for (const ui::MessageRequest &m : messages->messages())
            list << m.caption + QStringLiteral(": ") + m.text;
        return list;
    }

    // Forgets the messages so far; from now on each is answered with button `answer`.
    void answerMessages(int answer = 1)
    {
        // One recorder at a time: the old one puts back what was before it.
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(answer);
    }

    int count(const char *label)
    {
        return rows(QStringLiteral("SELECT COUNT(*) FROM {%1}").arg(QLatin1String(label))).value(0).toInt();
    }

    std::shared_ptr<data::Session> windows;   // the windows' session
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

} // namespace svinje_codelists_test
