#pragma once
// The program started as its main starts it (common::Main, no splash), over
// its small organisation database: every window the frame starts works on the
// test's session, and the frame is prepared as the program's test says.

#include "programundertest.h"

#include "programwindows.h"

#include "common/frame/main.h"
#include "common/frame/services.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>

#include <gtest/gtest.h>

#include <memory>

namespace programtest {

class ProgramStartedAsMain : public ::testing::Test, protected uitest::ProgramWindows
{
protected:
    void SetUp() override
    {
        const ProgramUnderTest &program = programUnderTest();
        ASSERT_TRUE(openProgram(program.dictionary(), program.name, &registerAsMainDoes, program.addSampleRows));
        // The frame as the program's main opens it; its windows work on the
        // small organisation database.
        common::services().useDatabase = false;
        common::services().versionDatabase = nullptr;
        start = std::make_unique<common::Main>(program.profile(), ui::ProcedureRegistry::program());
        start->setShowSplash(false);
        ASSERT_EQ(start->start(), common::Main::Outcome::Opened);
        ui::ProcedureRegistry::program().setSessionFactory([this](const QString &) { return session; });
        if (program.prepareFrame)
            program.prepareFrame(*start->frame());
    }

    void TearDown() override
    {
        if (start && start->frame())
            start->frame()->mdiArea()->closeAllSubWindows();
        QApplication::processEvents();
        start.reset();
        ui::ProcedureRegistry::program().setSessionFactory({});
        ui::setFormAccessCheck({});
        common::resetServices();
        closeProgram();
    }

    std::unique_ptr<common::Main> start;
};

} // namespace programtest
