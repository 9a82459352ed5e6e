#pragma once
// The show windows on each engine: Koze's show procedures on the windows' own
// session, a frame they are called through, the working year 2024 of
// organisation M12, and every message answered with its first button and
// recorded.

#include "showsfixture.h"

#include "koze/shows/procedures.h"

#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

namespace koze_shows_test {

class ShowWindowsTest : public ShowsTest
{
protected:
    void SetUp() override
    {
        ShowsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        state = std::make_unique<ui::AppState>();
        state->setSetting(QStringLiteral("MATICNIBROJ"), QStringLiteral("M12"));
        state->setSetting(QStringLiteral("GODINA"), QStringLiteral("2024"));
        state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("Savez odgajivača koza"));
        ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Koze.INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
        koze::registerShowProcedures(registry);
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
        ShowsTest::TearDown();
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

} // namespace koze_shows_test
