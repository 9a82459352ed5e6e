#pragma once
// The register's windows on each engine: Koze's tables, the process-wide
// managers, the register's procedures on the windows' own session, a frame
// they are called through, and every message answered and recorded.

#include "koze/registry/procedures.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "windowdriver.h"

#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <functional>
#include <memory>

namespace koze_registry_test {

class RegisterTest : public kozetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(QStringLiteral("Koze"));
        ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Koze.INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
        koze::registerRegistryProcedures(registry);
        registry.setSessionFactory([this](const QString &) { return windows; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(1366, 768);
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

    // Calls the procedure `name` as the register's caller does and acts once on its window W.
    template<class W>
    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act)
    {
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("Frame");
        caller.session = windows;
        caller.frame = frame.get();
        return uitest::callAndAct<W>(name, act, [&] { return registry.call(name, request, caller, frame.get()); });
    }

    // The texts of the messages shown so far.
    QStringList shownMessages() const
    {
        QStringList out;
        for (const ui::MessageRequest &m : messages->messages())
            out << m.text;
        return out;
    }

    std::shared_ptr<data::Session> windows;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

} // namespace koze_registry_test
