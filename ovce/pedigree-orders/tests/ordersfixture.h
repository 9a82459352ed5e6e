#pragma once
// The pedigree orders' windows on each engine: Ovce's tables, the
// process-wide managers, the orders' procedures on the windows' own session,
// a frame they are called through, and every message answered and recorded.

#include "ovce/pedigree-orders/procedures.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "windowdriver.h"

#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <functional>
#include <string>
#include <memory>

namespace ovce_orders_test {

// A list as a failure message shows it: a line each.
inline std::string lines(const QStringList &list)
{
    return list.join(u'\n').toStdString();
}

class OrdersTest : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        state = std::make_unique<ui::AppState>();
        state->setSetting(QStringLiteral("MATICNIBROJ"), QStringLiteral("M12"));
        ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Ovce.INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
        ovce::registerPedigreeOrderProcedures(registry);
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
        windows.reset();
        EngineTest::TearDown();
    }

    // Calls the list `name` as `callerName` does and acts once on it.
    ui::ResponseCode callList(const QString &name, ui::RequestCode request, const std::function<void(ui::ListWindow &)> &act,
                              const QString &callerName = QStringLiteral("Frame"))
    {
        ui::ProcedureCall caller;
        caller.name = callerName;
        caller.session = windows;
        caller.frame = frame.get();
        return uitest::callAndAct<ui::WindowController>(
            name, [&](ui::WindowController &c) { act(*qobject_cast<ui::ListWindow *>(&c)); },
            [&] { return registry.call(name, request, caller, frame.get()); });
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
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

} // namespace ovce_orders_test
