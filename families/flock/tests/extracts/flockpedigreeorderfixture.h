#pragma once
// A small-ruminant program's pedigree orders on each engine: its tables, the
// process-wide managers, the orders' procedures on the windows' own session, a
// frame they are called through, and every message answered and recorded. T
// names the program's engine test (Engine), its name (the INI file's), the
// name its state carries (programName, empty for none) and its orders'
// procedures (registerOrders).

#include "platform/ui/tests/support/windowdriver.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace flockpedigreeordertest {

// A list as a failure message shows it: a line each.
inline std::string lines(const QStringList &list)
{
    return list.join(u'\n').toStdString();
}

template<class T>
class OrdersFixture : public T::Engine
{
protected:
    using Engine = typename T::Engine;

    void SetUp() override
    {
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        windows = this->newSession();
        ASSERT_TRUE(windows->connect());
        state = std::make_unique<ui::AppState>();
        if (!T::programName.isEmpty())
            state->setProgramName(T::programName);
        state->setSetting(QStringLiteral("MATICNIBROJ"), QStringLiteral("M12"));
        ini = std::make_unique<ui::IniManager>(this->folder.filePath(T::name + QStringLiteral(".INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
        T::registerOrders(registry);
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
        Engine::TearDown();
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

    // A procedure called as `callerName` does, on the windows' session.
    ui::ResponseCode callProcedure(const QString &name, const QString &callerName, ui::RequestCode request = ui::RequestCode::None)
    {
        ui::ProcedureCall caller;
        caller.name = callerName;
        caller.session = windows;
        caller.frame = frame.get();
        return registry.call(name, request, caller, frame.get());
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

} // namespace flockpedigreeordertest
