#pragma once
// The program around a review window in the tests: settings, INI file, a
// frame with Goveda's review procedures and a session of its own; start()
// opens a window as the menu does and answers it once it is open.

#include "goveda/reviews/procedures.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include <memory>

namespace govedatest {

class ReviewWindows
{
public:
    // False when the session does not connect.
    bool open(std::unique_ptr<data::Session> session, const QString &iniPath)
    {
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(QStringLiteral("Goveda"));
        ini = std::make_unique<ui::IniManager>(iniPath);
        shared = std::shared_ptr<data::Session>(session.release());
        if (!shared->connect())
            return false;
        goveda::registerReviewProcedures(registry);
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(1366, 768);
        frame->open();
        return true;
    }
    void close()
    {
        frame.reset();
        QApplication::processEvents();
        ui::MessageBox::setResponder({});
        shared.reset();
        ini.reset();
        state.reset();
        errors.reset();
    }

    // The window the procedure left open, or null.
    ui::ListWindow *start(const QString &name)
    {
        ui::ProcedureCall c;
        c.name = name;
        c.session = shared;
        c.frame = frame.get();
        registry.find(name)->entry(c);
        QApplication::processEvents();
        const QList<QMdiSubWindow *> subs = frame->mdiArea()->subWindowList();
        return subs.isEmpty() ? nullptr : dynamic_cast<ui::ListWindow *>(ui::WindowController::of(subs.last()->widget()));
    }

    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::shared_ptr<data::Session> shared;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

} // namespace govedatest
