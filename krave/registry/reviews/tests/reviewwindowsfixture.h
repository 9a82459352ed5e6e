#pragma once
// The reviews' windows over the standard herd (reviewsfixture.h) in a frame
// of their own: the process-wide managers as Krave's start leaves them for
// the working year 2025 (no HF and RHF joined), the windows' session, a
// registry of the test's own and the frame. A test's SetUp calls
// openManagers(), sets its message answers and registers its procedures, then
// openFrame(); its TearDown calls closeWindows() before HerdTest's.

#include "reviewsfixture.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>

#include <memory>

namespace reviewstest {

class HerdWindowsTest : public HerdTest
{
protected:
    void openManagers()
    {
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(QStringLiteral("Krave"));
        state->setSetting(QStringLiteral("Godina"), QStringLiteral("2025"));
        state->setSetting(QStringLiteral("SpojHFiRHF"), QStringLiteral("NE"));
        ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Krave.INI")));
        shared = std::shared_ptr<data::Session>(newSession(1).release());
    }

    // The frame over the procedures registered so far, open at 1000 x 700.
    void openFrame()
    {
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(1000, 700);
        frame->open();
    }

    // Closes the frame, lets its windows' events run, answers no more
    // messages and drops the managers and the windows' session.
    void closeWindows()
    {
        frame.reset();
        QApplication::processEvents();
        ui::MessageBox::setResponder({});
        shared.reset();
        ini.reset();
        state.reset();
        errors.reset();
    }

    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::shared_ptr<data::Session> shared;   // the windows' session
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

} // namespace reviewstest
