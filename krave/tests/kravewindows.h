#pragma once
// A Krave program of its own for each test (platform/ui/tests/support's
// ProgramWindows): a session on a small organisation database (a place, two
// owners, a breed, a bull and a few animals), every procedure of the program
// registered, every message box answered "no" and recorded, and a working
// folder of its own, which takes the files written under a name without a folder.

#include "kraveparts.h"
#include "programwindows.h"

#include "platform/ui/procedure.h"
#include "tools/testmain/workingfolderhere.h"

#include <gtest/gtest.h>

#include <functional>

class QWidget;

namespace kravetest {

class KraveWindows : public ::testing::Test, protected uitest::ProgramWindows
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

private:
    herdbooktest::WorkingFolderHere m_workingFolder;
};

} // namespace kravetest
