#pragma once
// A Krave program of its own for each test: the process-wide managers on a
// scratch folder, a session on a small organisation database (a place, two
// owners, a breed, a bull and a few animals), every procedure of the program
// registered, and every message box answered "no" and recorded.

#include "kraveparts.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kravetest {

class KraveWindows : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Calls `name` with `request` as another window would; `act` runs on each
    // window that opens (the newest first), which it may leave open: the
    // window is closed after it. Answers the response, or None when the
    // procedure was still running after a while.
    ui::ResponseCode callAndVisit(const QString &name, ui::RequestCode request,
                                  const std::function<void(QWidget *window)> &act);

    QTemporaryDir folder;
    std::shared_ptr<data::Session> session;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    QStringList registered;
};

} // namespace kravetest
