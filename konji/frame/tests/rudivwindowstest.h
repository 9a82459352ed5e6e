#pragma once
// A test of Rudiv's windows on each engine: Rudiv's tables
// (rudivenginetest.h) under platform/ui's FrameWindowsTest: a session of the
// windows', the process-wide managers under the program's name and its
// Rudiv.INI, every message answered and recorded, the procedures the test
// registers and a frame the windows call through. A fixture derives from it
// and, in its SetUp:
//
//     EngineTest::SetUp();
//     if (IsSkipped() || HasFatalFailure())
//         return;
//     openManagers();
//     if (HasFatalFailure())
//         return;
//     rudiv::registerOwnerProcedures(registry);
//     openFrame(1366, 768);

#include "konji/dictionary/tests/rudivenginetest.h"

#include "platform/ui/tests/support/framewindowstest.h"

#include <QtCore/QStringList>

namespace rudivtest {

class WindowsTest : public uitest::FrameWindowsTest<EngineTest>
{
protected:
    void openManagers() { FrameWindowsTest::openManagers(QStringLiteral("Rudiv")); }

    void TearDown() override
    {
        closeWindows();
        EngineTest::TearDown();
    }

    // "caption: text" of every message so far.
    QStringList shown() const { return shownWithCaptions(); }
};

} // namespace rudivtest
