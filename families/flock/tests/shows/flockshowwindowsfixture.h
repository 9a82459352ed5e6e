#pragma once
// The show windows of a flock program on each engine, over the program's
// engine test `Base`: the shows' procedures on the windows' own session, a
// frame they are called through, the program's working year and firm, and
// every message answered with its first button and recorded. `Program`
// names them: `workingYear()`, `firm()`, `iniFile()`, `registerProcedures()`.

#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

namespace flockshowstest {

template<class Base, class Program>
class FlockShowWindowsTest : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        windows = this->newSession();
        ASSERT_TRUE(windows->connect());
        state = std::make_unique<ui::AppState>();
        state->setSetting(QStringLiteral("MATICNIBROJ"), QStringLiteral("M12"));
        state->setSetting(QStringLiteral("GODINA"), Program::workingYear());
        state->setSetting(QStringLiteral("NAZIVFIRME"), Program::firm());
        ini = std::make_unique<ui::IniManager>(this->folder.filePath(Program::iniFile()));
        messages = std::make_unique<ui::MessageRecorder>(1);
        Program::registerProcedures(registry);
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
        Base::TearDown();
    }

    void callList(const QString &name, const std::function<void(ui::ListWindow &)> &act)
    {
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("Frame");
        caller.session = windows;
        caller.frame = frame.get();
        uitest::callAndAct<ui::WindowController>(
            name, [&](ui::WindowController &c) { act(*qobject_cast<ui::ListWindow *>(&c)); },
            [&] { return registry.call(name, ui::RequestCode::None, caller, frame.get()); });
    }

    // Opens `name` from the list `from` by its button `button`.
    static void openFrom(ui::ListWindow &from, const QString &button, const QString &name,
                         const std::function<void(ui::ListWindow &)> &act)
    {
        uitest::callAndAct<ui::WindowController>(
            name, [&](ui::WindowController &c) { act(*qobject_cast<ui::ListWindow *>(&c)); },
            [&] {
                from.runAction(button);
                return ui::ResponseCode::Completed;
            });
    }

    static QStringList column(const ui::ListWindow &w, int c)
    {
        QStringList out;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->row(i)->texts.value(c).trimmed();
        return out;
    }

    QStringList shownMessages() const
    {
        return uitest::messageTexts(*messages);
    }

    std::shared_ptr<data::Session> windows;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

} // namespace flockshowstest
