#pragma once
// A shell of its own for each test: the process-wide managers on a scratch
// INI file, the demo's procedures, and every message box answered and recorded.

#include "demo/demoframe.h"

#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <memory>

class ShellFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        openIni();
        demo::registerProcedures(registry);
    }

    void TearDown() override
    {
        frame.reset();
        QApplication::processEvents();
        ini.reset();
        state.reset();
        errors.reset();
    }

    QString iniPath() const { return scratch.filePath(QStringLiteral("Demo.INI")); }

    // (Re)opens the INI manager, as a new start of the program does.
    void openIni()
    {
        ini.reset();
        ini = std::make_unique<ui::IniManager>(iniPath());
    }

    // The demo frame, shown and active.
    ui::Frame &openFrame()
    {
        frame = std::make_unique<ui::Frame>(demo::declaration(), registry);
        frame->resize(760, 560);
        frame->open();
        activate(frame.get());
        return *frame;
    }

public:
    static void activate(QWidget *window)
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, 120000));
    }

protected:

    QTemporaryDir scratch;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    ui::ProcedureRegistry registry;
    ui::MessageRecorder messages;
    std::unique_ptr<ui::Frame> frame;
};
